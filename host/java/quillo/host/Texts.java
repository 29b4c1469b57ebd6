package quillo.host;

/** The game's interface texts, in the player's language. */
interface Texts {
    /** The text of a tag of the game's translation table. */
    String get(String tag);
}

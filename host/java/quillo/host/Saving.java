package quillo.host;

/** Whether the player's files may be written. They may not while the game cannot save its own progress. */
interface Saving {
    boolean allowed();
}

package quillo.host;

/** Where answers go. */
interface Game {
    void deliver(Answer answer);
}

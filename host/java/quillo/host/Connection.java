package quillo.host;

/** Whether the host acts as if it were online. It never uses a network either way. */
final class Connection {
    final boolean online;
    private final Screen screen;
    private final Texts texts;

    Connection(boolean online, Screen screen, Texts texts) {
        this.online = online;
        this.screen = screen;
        this.texts = texts;
    }

    /** For a request that needs the connection. When there is none, the player is told why it fails, as the game does. */
    boolean require() {
        if (!online) {
            screen.showToast(texts.get("CheckingInternet"));
        }
        return online;
    }
}

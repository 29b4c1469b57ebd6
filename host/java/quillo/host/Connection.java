package quillo.host;

/** Whether the host acts as if it were online. It never uses a network either way. */
final class Connection {
    final boolean online;
    private final Screen screen;

    Connection(boolean online, Screen screen) {
        this.online = online;
        this.screen = screen;
    }

    /** For a request that needs the connection. When there is none, the player is told why it fails. */
    boolean require() {
        if (!online) {
            screen.showToast("You are offline.");
        }
        return online;
    }
}

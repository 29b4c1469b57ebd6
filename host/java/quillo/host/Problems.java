package quillo.host;

/** Tells the user, in one line, what went wrong. */
final class Problems {
    private Problems() {}

    static void report(String what, Throwable cause) {
        System.err.println("quillo: " + what + ": " + cause.getMessage());
    }
}

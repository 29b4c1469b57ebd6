package engine;

/** The engine inside the game's library. Every method is called on the one thread that calls {@link #start}. */
public final class NativeEngine {
    /** The sheet's choice after the back key. */
    public static final int CANCELLED = -1;
    /** The sheet's choice while nothing has been pressed. */
    public static final int NO_CHOICE = -2;

    private NativeEngine() {}

    public static native void setVerbose(boolean verbose);

    public static native void seed(long value);

    /** Opens the window, at its default size if the width is 0, and launches the game. A failure is logged. */
    public static native boolean start(String assetFolder, String dataFolder, String icon, int width, int height);

    /**
     * Runs one frame and sleeps until the next is due, which on a still screen may be a while, or until input comes.
     * While the host has something of its own to move on it says so, and the next frame comes at once. False once the
     * game has ended.
     */
    public static native boolean runFrame(boolean hostWaits);

    /** Whether the player's files may be written: not before a start, nor while the game cannot save its progress. */
    public static native boolean canSave();

    /** Syncs the store and closes the window. Follows every start, also a failed one. */
    public static native void stop();

    public static native void showToast(String text);

    /** Shows a modal sheet, or changes the one that is up. A tab splits a line into two columns. */
    public static native void showSheet(String title, String[] lines, String[] buttons);

    public static native void closeSheet();

    /** Once for each press, the index of the sheet's button or CANCELLED; else NO_CHOICE. */
    public static native int takeSheetChoice();

    public static native void setClipboard(String text);
}

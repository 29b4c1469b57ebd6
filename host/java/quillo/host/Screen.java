package quillo.host;

/** What the host can put in front of the player. */
interface Screen {
    void showToast(String text);

    void showSheet(Sheet sheet);

    void closeSheet();

    /** See {@link engine.NativeEngine#takeSheetChoice}. */
    int takeSheetChoice();

    void setClipboard(String text);
}

package quillo.host;

import java.util.List;

/** A modal dialog. Any button, or the back key, closes it. On its own it only informs. */
class Sheet {
    final String title;
    final String[] buttons;
    /** Giving a sheet that is up another list shows that list. */
    List<String> lines;

    Sheet(String title, List<String> lines, String... buttons) {
        this.title = title;
        this.lines = lines;
        this.buttons = buttons;
    }

    /** Called on every frame that the sheet is up. True closes it. */
    boolean isOver(long millisShown) {
        return false;
    }

    /** Called once, with the index of a button, CANCELLED, or NO_CHOICE if the sheet closed by itself. */
    void onClosed(int choice) {}
}

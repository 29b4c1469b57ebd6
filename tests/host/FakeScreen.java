package quillo.host;

import engine.NativeEngine;
import java.util.ArrayList;
import java.util.List;

/** Notes what the host shows, and lets a test press a sheet's buttons. */
class FakeScreen implements Screen {
    final List<String> toasts = new ArrayList<>();
    String clipboard = "";
    /** The sheet's title and lines; empty when none is up. */
    String sheet = "";
    private List<String> buttons = List.of();
    private int choice = NativeEngine.NO_CHOICE;

    void press(String button) {
        if (!button.equals("Escape") && !buttons.contains(button)) {
            throw new AssertionError("no button " + button + " on the sheet '" + sheet + "'");
        }
        choice = button.equals("Escape") ? NativeEngine.CANCELLED : buttons.indexOf(button);
    }

    @Override
    public void showToast(String text) {
        toasts.add(text);
    }

    @Override
    public void showSheet(Sheet shown) {
        sheet = shown.title + "\n" + String.join("\n", shown.lines);
        buttons = List.of(shown.buttons);
    }

    @Override
    public void closeSheet() {
        sheet = "";
        buttons = List.of();
    }

    @Override
    public int takeSheetChoice() {
        int taken = choice;
        choice = NativeEngine.NO_CHOICE;
        return taken;
    }

    @Override
    public void setClipboard(String text) {
        clipboard = text;
    }
}

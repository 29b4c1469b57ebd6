package quillo.host;

import engine.NativeEngine;

/** Draws over the game, in its window. */
final class WindowScreen implements Screen {
    @Override
    public void showToast(String text) {
        NativeEngine.showToast(text);
    }

    @Override
    public void showSheet(Sheet sheet) {
        NativeEngine.showSheet(sheet.title, sheet.lines.toArray(new String[0]), sheet.buttons);
    }

    @Override
    public void closeSheet() {
        NativeEngine.closeSheet();
    }

    @Override
    public int takeSheetChoice() {
        return NativeEngine.takeSheetChoice();
    }

    @Override
    public void setClipboard(String text) {
        NativeEngine.setClipboard(text);
    }
}

package quillo.host;

import engine.NativeEngine;
import java.util.ArrayDeque;
import java.util.List;
import java.util.Queue;

/** Shows sheets one at a time, in the order asked for, so that none loses its answer to the next. */
final class Sheets {
    private final Screen screen;
    private final Queue<Sheet> waiting = new ArrayDeque<>();
    private Sheet current;
    private List<String> shownLines;
    private long openedAt;

    Sheets(Screen screen) {
        this.screen = screen;
    }

    void open(Sheet sheet) {
        waiting.add(sheet);
    }

    boolean isWaiting() {
        return current != null || !waiting.isEmpty();
    }

    void update(long nowMillis) {
        if (current != null) {
            closeIfDone(nowMillis);
        }
        if (current == null) {
            current = waiting.poll();
            shownLines = null;
            openedAt = nowMillis;
        }
        if (current != null && !current.lines.equals(shownLines)) {
            shownLines = current.lines;
            screen.showSheet(current);
        }
    }

    private void closeIfDone(long nowMillis) {
        int choice = screen.takeSheetChoice();
        if (choice != NativeEngine.NO_CHOICE || current.isOver(nowMillis - openedAt)) {
            screen.closeSheet();
            current.onClosed(choice);
            current = null;
        }
    }
}

package quillo.host;

import java.util.ArrayDeque;
import java.util.Queue;

/** Holds each answer back for one whole frame, so that the screen that asked is running when it comes. */
final class Answers {
    private final Game game;
    private final HostLog log;
    private final Queue<Answer> queue = new ArrayDeque<>();
    private int due;

    Answers(Game game, HostLog log) {
        this.game = game;
        this.log = log;
    }

    void post(Answer.Kind kind) {
        post(kind, null);
    }

    void post(Answer.Kind kind, String code) {
        queue.add(new Answer(kind, code));
    }

    boolean isWaiting() {
        return !queue.isEmpty();
    }

    /** Called after each frame. The game may make new requests while it takes an answer. */
    void deliverDue() {
        for (; due > 0; due--) {
            Answer answer = queue.remove();
            game.deliver(answer);
            // Logged afterwards: whoever reads the line knows that the game has acted on it.
            if (answer.code() == null) {
                log.write(answer.kind().name());
            } else {
                log.write(answer.kind().name(), answer.code());
            }
        }
        due = queue.size();
    }
}

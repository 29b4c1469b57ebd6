package quillo.host;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.stream.Stream;

/**
 * A host in a folder of its own, with a fake screen, a fake game that has the game's real translation table, and a
 * clock that only frames move.
 */
final class Desk implements AutoCloseable {
    private static final int FRAME_MILLIS = 20;

    final Path folder = Files.createTempDirectory("quillo-host-");
    final Path log = folder.resolve("log");
    final FakeScreen screen;
    /** Whether the game can save, and so lets the host write. */
    boolean saving = true;
    /** Runs inside each answer, as the game's listeners do. */
    Runnable onAnswer = () -> {};
    private final List<String> answers = new ArrayList<>();
    private final Map<String, String> texts = new HashMap<>();
    private Host host;
    private long now;

    Desk(FakeScreen screen) throws IOException {
        this.screen = screen;
        speak("english");
        start(true);
    }

    /** Starts the host anew on the same folder. */
    void start(boolean online) {
        host = new Host(new File(folder.toFile(), "host"), online, screen, this::hear, this::text, () -> saving,
                        new HostLog(log.toString()));
        HostActivity.serve(host);
    }

    /** Switches the game to a language, as its settings do. */
    void speak(String language) throws IOException {
        texts.clear();
        Path table = Path.of(System.getProperty("quillo.texts"), language + ".txt");
        for (String line : Files.readAllLines(table)) {
            int equals = line.indexOf(" = ");
            if (!line.startsWith("#") && equals > 0) {
                texts.put(line.substring(0, equals), line.substring(equals + 3));
            }
        }
    }

    private String text(String tag) {
        String text = texts.get(tag);
        if (text == null) {
            throw new AssertionError("the game has no text " + tag);
        }
        return text;
    }

    /** Ends this many frames, and gives the answers that came. */
    List<String> frames(int count) {
        for (int frame = 0; frame < count; frame++) {
            host.afterFrame(now += FRAME_MILLIS);
        }
        List<String> heard = List.copyOf(answers);
        answers.clear();
        return heard;
    }

    List<String> seconds(double seconds) {
        return frames((int) (seconds * 1000 / FRAME_MILLIS));
    }

    private void hear(Answer answer) {
        answers.add(answer.code() == null ? answer.kind().name() : answer.kind() + " " + answer.code());
        onAnswer.run();
    }

    @Override
    public void close() throws IOException {
        try (Stream<Path> paths = Files.walk(folder)) {
            paths.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
        }
    }
}

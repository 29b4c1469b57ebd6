package quillo.host;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

/** One line for each request and each answer: the method's name, then its arguments, separated by tabs. */
final class HostLog {
    private OutputStream file;

    /** Appends to the file. With a null path nothing is written. */
    HostLog(String path) {
        try {
            file = path == null ? null : new FileOutputStream(path, true);
        } catch (IOException error) {
            giveUp(error);
        }
    }

    void write(String method, Object... arguments) {
        if (file == null) {
            return;
        }
        StringBuilder line = new StringBuilder(method);
        for (Object argument : arguments) {
            line.append('\t').append(escape(String.valueOf(argument)));
        }
        try {
            file.write(line.append('\n').toString().getBytes(StandardCharsets.UTF_8));
        } catch (IOException error) {
            giveUp(error);
        }
    }

    private static String escape(String text) {
        return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r");
    }

    private void giveUp(IOException error) {
        Problems.report("cannot write the host log", error);
        file = null;
    }
}

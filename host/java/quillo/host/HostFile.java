package quillo.host;

import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.StandardCopyOption;
import java.util.zip.CRC32;

/**
 * A text that is replaced whole or not at all. The file's first line is a checksum of the rest. While saving is not
 * allowed, the file is left as it is.
 */
final class HostFile {
    private final File file;
    private final Saving saving;

    HostFile(File file, Saving saving) {
        this.file = file;
        this.saving = saving;
    }

    /** Empty if the file is missing or damaged. */
    String read() {
        try (InputStream input = new FileInputStream(file)) {
            String content = new String(input.readAllBytes(), StandardCharsets.UTF_8);
            String text = content.substring(content.indexOf('\n') + 1);
            return content.equals(withChecksum(text)) ? text : "";
        } catch (IOException unreadable) {
            return "";
        }
    }

    /** On any failure the old file stays and the failure is reported. */
    void write(String text) {
        if (!saving.allowed()) {
            return;
        }
        File temporary = new File(file.getPath() + ".tmp");
        file.getParentFile().mkdirs();
        try {
            try (FileOutputStream output = new FileOutputStream(temporary)) {
                output.write(withChecksum(text).getBytes(StandardCharsets.UTF_8));
                output.getFD().sync();
            }
            Files.move(temporary.toPath(), file.toPath(), StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException error) {
            Problems.report("cannot write " + file, error);
            temporary.delete();
        }
    }

    private static String withChecksum(String text) {
        CRC32 checksum = new CRC32();
        checksum.update(text.getBytes(StandardCharsets.UTF_8));
        return Long.toHexString(checksum.getValue()) + "\n" + text;
    }
}

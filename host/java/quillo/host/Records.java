package quillo.host;

import java.util.Map;
import java.util.TreeMap;

/** Named numbers that outlive the process, one to a line of a file. An absent one reads 0. */
final class Records {
    private final HostFile file;
    private final Map<String, Integer> values = new TreeMap<>();

    Records(HostFile file) {
        this.file = file;
        try {
            for (String line : file.read().split("\n")) {
                int blank = line.indexOf(' ');
                if (blank > 0) {
                    values.put(line.substring(0, blank), Integer.valueOf(line.substring(blank + 1)));
                }
            }
        } catch (NumberFormatException damaged) {
            values.clear();
        }
    }

    int get(String name) {
        return values.getOrDefault(name, 0);
    }

    void set(String name, int value) {
        if (value == get(name)) {
            return;
        }
        values.put(name, value);
        StringBuilder text = new StringBuilder();
        for (Map.Entry<String, Integer> entry : values.entrySet()) {
            text.append(entry.getKey()).append(' ').append(entry.getValue()).append('\n');
        }
        file.write(text.toString());
    }

    /** Keeps the higher of the recorded value and this one. */
    void raise(String name, int value) {
        set(name, Math.max(value, get(name)));
    }
}

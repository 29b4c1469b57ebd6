package quillo.host;

import java.util.ArrayList;
import java.util.List;

/** The player's best level and best challenge scores. */
final class Leaderboards {
    /** Boards 1 to 11. */
    private static final String[] LANGUAGES = {
        "English", "Hindi", "Marathi", "Kannada", "Tamil", "Telugu",
        "Malayalam", "Bangla", "Gujarati", "Odia", "Punjabi",
    };
    private static final String LEVEL = "level";
    private static final String SCORE = "score.";

    private final Records records;

    Leaderboards(Records records) {
        this.records = records;
    }

    void submitLevel(int level) {
        records.raise(LEVEL, level);
    }

    void submitScore(int board, int score) {
        records.raise(SCORE + board, score);
    }

    /** One language's board or, for 0, everything. */
    Sheet sheet(int wanted) {
        List<String> lines = new ArrayList<>();
        if (wanted == 0) {
            lines.add(line("Highest level", LEVEL));
        }
        for (int board = 1; board <= LANGUAGES.length; board++) {
            if (wanted == 0 || wanted == board) {
                lines.add(line(LANGUAGES[board - 1] + " challenge", SCORE + board));
            }
        }
        return new Sheet("Your best results", lines, "Close");
    }

    private String line(String caption, String record) {
        int best = records.get(record);
        return caption + "\t" + (best > 0 ? String.valueOf(best) : "–");
    }
}

package quillo.host;

import java.util.ArrayList;
import java.util.List;

/** The player's best level and best challenge scores. */
final class Leaderboards {
    /** Boards 1 to 11, each named in its own script, as the game's language picker names them. */
    private static final String[] LANGUAGES = {
        "English", "हिंदी", "मराठी", "ಕನ್ನಡ", "தமிழ்", "తెలుగు", "മലയാളം", "বাংলা", "ગુજરાતી", "ଓଡ଼ିଆ", "ਪੰਜਾਬੀ",
    };
    private static final String LEVEL = "level";
    private static final String SCORE = "score.";

    private final Records records;
    private final Texts texts;

    Leaderboards(Records records, Texts texts) {
        this.records = records;
        this.texts = texts;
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
            lines.add(line(texts.get("HostLevel"), LEVEL));
        }
        String challenge = texts.get("Challenge");
        for (int board = 1; board <= LANGUAGES.length; board++) {
            if (wanted == 0 || wanted == board) {
                lines.add(line(challenge + " · " + LANGUAGES[board - 1], SCORE + board));
            }
        }
        return new Sheet(texts.get("HostBest"), lines, texts.get("HostClose"));
    }

    private String line(String caption, String record) {
        int best = records.get(record);
        return caption + "\t" + (best > 0 ? String.valueOf(best) : "–");
    }
}

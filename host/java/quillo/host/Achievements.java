package quillo.host;

import java.util.ArrayList;
import java.util.List;

/** Which achievements the player has unlocked. */
final class Achievements {
    /** Numbers 1 to 17. */
    private static final String[] NAMES = {
        "Novice", "Sprint", "Word Hunter", "Half Marathon", "Marathon Player", "Perfect Complete",
        "The Seeker", "Language Champ", "Word Pro", "Multi Linguist", "Record Breaker", "Coin Digger",
        "Word Wizard", "Lottery Winner", "The Streak", "Hustler", "Challenge Sprint",
    };
    private static final String UNLOCKED = "achievement.";

    private final Records records;

    Achievements(Records records) {
        this.records = records;
    }

    void unlock(int number) {
        records.set(UNLOCKED + number, 1);
    }

    Sheet sheet() {
        List<String> lines = new ArrayList<>();
        for (int number = 1; number <= NAMES.length; number++) {
            lines.add(NAMES[number - 1] + "\t" + (records.get(UNLOCKED + number) != 0 ? "Unlocked" : "–"));
        }
        return new Sheet("Achievements", lines, "Close");
    }
}

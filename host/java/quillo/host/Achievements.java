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
    private final Texts texts;

    Achievements(Records records, Texts texts) {
        this.records = records;
        this.texts = texts;
    }

    void unlock(int number) {
        records.set(UNLOCKED + number, 1);
    }

    /** The names are the game's own, which it shows in English in every language. */
    Sheet sheet() {
        String unlocked = texts.get("HostUnlocked");
        List<String> lines = new ArrayList<>();
        for (int number = 1; number <= NAMES.length; number++) {
            lines.add(NAMES[number - 1] + "\t" + (records.get(UNLOCKED + number) != 0 ? unlocked : "–"));
        }
        return new Sheet(texts.get("HostAchievements"), lines, texts.get("HostClose"));
    }
}

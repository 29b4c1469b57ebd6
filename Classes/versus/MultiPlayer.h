#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quillo {

/// The question source of the challenge and versus modes, and the stored counters that pace the opponent.
///
/// A language's puzzles fall into five sections of rising difficulty. A question list draws a few numbers from a small
/// window in each section; the windows move on with every list, so that a player works through all the puzzles.
class MultiPlayer {
public:
    static constexpr int SectionCount = 5;
    /// How many questions a list takes from each section, easiest first.
    using SectionCounts = std::array<int, SectionCount>;

    static MultiPlayer* getInstance();

    // The question list.

    /// Reads "LevelData.xml" again and rebuilds the list.
    void readData();
    /// What a puzzle scene does first: rebuilds the list if that has been asked for in the store.
    void readDataIfRequested();
    /// Builds a shuffled list for the current language and mode. A count is cut down to what its window holds.
    void LoadData(const SectionCounts& counts);

    /// At least 1, and up to 5 past the language's last puzzle. A list that is used up, or was built for another
    /// language, is rebuilt first.
    int getNextQuestion();
    /// The coming question's section, 1 to 5, or -1 when there is none.
    int getSectionForQuestionNumber() const;
    /// Whole seconds that a question as hard as the coming one takes.
    int returnAITime() const;

    /// Up to `count` distinct numbers from `low` to `high`, both included, in random order.
    static std::vector<int> shuffleForRange(int low, int high, int count);

    /// Moves the windows of every language back to the first puzzles.
    void initializeLevelNumbers();
    /// The main menu's ring: 100 once the current language's windows have reached its last puzzles, else 0.
    float getPerOfLanguage();

    // The shuffle store: each language's puzzle numbers in a stored random order.

    /// Stores the numbers 1 to `count`, shuffled and separated by blanks.
    void ShuffledRandomNumbers(int count, std::string_view key);
    /// Fills the store for every language, once in an installation's life, and loads the current one.
    void getShuffledRandomNumbers();
    /// Shuffles the current language anew and loads it.
    void getShuffledAccordingToLang();
    /// Loads the current language's stored order.
    void assignRandomNumbersAccoringToLanguage();
    /// The loaded order's number at `index`, at least 1. The last one brings a new shuffle.
    int getNextRandomQuestion(int index);

    // The opponent's rare events. Each has a limit, drawn at random when it is armed (initialize...), and a count that
    // is advanced (set...) towards it. Both are stored, so the pacing runs across matches and launches.

    /// First launch: arms every pair but the time-over one, which so fires on the first puzzle, and resets the windows.
    void initializeOpponentStats();

    void initializeOponentTonts();
    void setOpponentTontCount();
    /// Whether the opponent taunts on this puzzle. Advances or re-arms the pair itself.
    bool getWeatherOpponetTontsShown();

    void initializeOpponentNotAvailableStats();
    void setOpponentNotAvailabeCount();
    /// Whether this matching finds nobody, which happens once or twice in a row. Advances or re-arms the pair itself.
    bool getWeatherOpponetNotAvailable();

    void initializeStatsForOpponentLeaving();
    void SetPuzzleNumbersForOpponentLeaving();
    int getPuzzleNumbersForOpponentLeaving() const;          ///< The limit.
    int getPuzzleNumbersForOpponentPlayedForLeaving() const; ///< The count.

    void initializeOpponentStatsForTimeOver();
    void setOpponentTimeOverCondition();
    /// Whether the count has reached the limit. The caller advances or re-arms the pair.
    bool isOpponentTimeOver() const;

    void initializeStatsForOpponentReconnection();
    void SetPuzzleNumbersForOpponentReconnectionOppnonentPlayed();
    int getPuzzleNumbersForOpponentReconnection() const;               ///< The limit.
    int getPuzzleNumbersForOpponentReconnectionOpponentPlayed() const; ///< The count.

    void initializeOpponentStatsForWrongAnswer();
    void setPuzzleNumbersForOppoPlayedRight();
    int getPuzzleNumbersForOppoForWrondCondition() const; ///< The limit.
    int getPuzzleNumbersForOppoPlayedRight() const;       ///< The count.

private:
    struct Question {
        int number = 0;
        int section = 0;
    };

    void assignSectionAccordingToDifficulty(const SectionCounts& counts);
    bool hasNextQuestion() const;

    static MultiPlayer* m_PtrMultiPlayer;

    std::vector<Question> m_questions;
    std::size_t m_nextIndex = 0;
    std::string m_listLanguage;
    int m_base = 0; ///< Where the first section's window starts.
    std::vector<int> m_shuffled;
};

} // namespace quillo

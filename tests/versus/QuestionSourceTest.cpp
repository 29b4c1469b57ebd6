/*
 * Checks the source that deals puzzle numbers for a language, and the counters that pace the
 * simulated opponent. A list consists of a window of numbers from each of five sections, and
 * reading a list moves the stored window positions on. The tests launch only to have a store and
 * assets, then choose language and mode through globals before they ask for the first question.
 */
#include "board/LevelFiles.h"
#include "board/LevelPuzzleFile.h"
#include "support/GameTest.h"
#include "versus/MultiPlayer.h"

#include <gmock/gmock.h>
#include <set>

namespace quillo {
namespace {

using testing::UnorderedElementsAre;

// Five numbers from each of the five sections and a sixth from section 4.
constexpr int FullList = 26;

class QuestionSource : public GameTest {
protected:
    /// The source needs no screen, so these tests stay on the splash.
    void start(std::string_view language, eGameMode mode = GAME_RUSH)
    {
        launch();
        me_Language = language;
        me_eGameMode = mode;
    }

    /// Starts in English with this document in place of the game's.
    void startWith(const std::string& document)
    {
        replaceAsset("LevelData.xml", document);
        start("ENGLISH");
    }

    static MultiPlayer& source() { return *MultiPlayer::getInstance(); }

    static std::vector<int> take(int count)
    {
        std::vector<int> numbers(count);
        // Keeps the order in which the numbers are dealt, one call for each.
        std::ranges::generate(numbers, [] { return source().getNextQuestion(); });
        return numbers;
    }
};

TEST_F(QuestionSource, AListIsItsFiveWindowsShuffledAndItsEndAsksForTheNext)
{
    start("ENGLISH");
    // Position 6 is the second window. The list then holds 6 to 10, 206 to 210 and so on, and
    // reading it moves the position to 11.
    store().setInt("Section3", 6);
    source().readDataIfRequested();
    EXPECT_EQ(store().getInt("Section3"), 11);

    std::vector<int> numbers;
    for (int i = 0; i < FullList; ++i) {
        EXPECT_FALSE(store().getBool(key::ReloadQuestions));
        // Section and time belong to the number that comes next, so both are asked before
        // getNextQuestion() moves on. A section spans 200 numbers: 606 / 200 + 1 is 4.
        const int section = source().getSectionForQuestionNumber();
        const int seconds = source().returnAITime();
        numbers.push_back(source().getNextQuestion());
        EXPECT_EQ(section, numbers.back() / 200 + 1);
        // Section 5 gets at least 18 seconds and sections 1 to 3 get less. For section 4 both
        // sides are false, so its time is left open.
        EXPECT_EQ(seconds >= 18 && section != 4, section == 5);
    }
    EXPECT_TRUE(store().getBool(key::ReloadQuestions));
    // Compares by section only: the list must not run through one section after the other.
    EXPECT_FALSE(std::ranges::is_sorted(numbers, {}, [](int number) { return number / 200; }));
    EXPECT_THAT(numbers, UnorderedElementsAre(6, 7, 8, 9, 10, 206, 207, 208, 209, 210, 406, 407, 408, 409, 410, 606,
                                              607, 608, 609, 610, 611, 806, 807, 808, 809, 810));
    // This call reads the next list, whose windows begin at 11.
    EXPECT_GE(source().getNextQuestion() % 200, 11);
}

TEST_F(QuestionSource, AListIsNotContinuedInAnotherLanguage)
{
    start("HINDI");
    source().getNextQuestion();
    me_Language = "ENGLISH";
    // 805 ends the first window of section 5; a second window would reach 810.
    EXPECT_LE(std::ranges::max(take(FullList)), 805);
}

TEST_F(QuestionSource, KannadaKeepsItsVersusWindowsApart)
{
    start("KANNADA", GAME_MULTIPLAYER);
    source().readData();
    // The versus mode moves its own position from 1 to 6 and leaves the other mode's at 1.
    EXPECT_EQ(store().getInt("Section1mult"), 6);
    EXPECT_EQ(store().getInt("Section1"), 1);
}

TEST_F(QuestionSource, TheRingFillsAtTheLastWindowsAndStaysFull)
{
    start("ENGLISH");
    store().setInt("Section3", 196);
    // Three reads take the position from 196 past the end of the section and round to 6, yet the
    // ring does not fall back from 100.
    for (const float expected : {0, 100, 100}) {
        EXPECT_EQ(source().getPerOfLanguage(), expected);
        source().readData();
    }
    EXPECT_EQ(store().getInt("Section3"), 6);
}

TEST_F(QuestionSource, TheLastElementCountsAndItsCountsAreClamped)
{
    startWith(R"(<a><LevelInfo Section3="5"/><b Section3="5">
                 <LevelInfo Section1=" 99999999999x" Section2="-4" Section3="many"/></b></a>)");
    // Only the last LevelInfo counts. Its oversized Section1 gives five numbers, the negative and
    // the unreadable count give none, and then the list is used up, which the -1 below tells.
    EXPECT_THAT(take(5), UnorderedElementsAre(6, 7, 8, 9, 10));
    EXPECT_EQ(source().getSectionForQuestionNumber(), -1);
}

TEST_F(QuestionSource, ADocumentWithoutQuestionsIsLoggedAndGivesPuzzleOne)
{
    // An empty text, an unclosed element, a document without LevelInfo and one whose count is 0.
    for (const char* document : {"", "<a>", "<a/>", R"(<LevelInfo Section1="0"/>)"}) {
        startWith(document);
        std::string log;
        setLogSink([&log](LogLevel, std::string_view line) { log += line; });
        EXPECT_EQ(source().getNextQuestion(), 1) << document;
        // The sink refers to the local log, so it has to be removed before the log goes out of
        // scope.
        setLogSink({});
        EXPECT_THAT(log, testing::HasSubstr("gives no question"));
    }
}

TEST_F(QuestionSource, TheShuffleStoreHoldsEveryPuzzleOnceAndIsRenewedAtItsEnd)
{
    start("ODIA");
    // Before anything has been shuffled the answer is puzzle 1.
    EXPECT_EQ(source().getNextRandomQuestion(0), 1);
    source().getShuffledRandomNumbers();
    const std::string stored = store().getString("SHUFFLED_DATA_ORIYA");
    // A stored shuffle is kept, not drawn again.
    source().getShuffledRandomNumbers();
    EXPECT_EQ(store().getString("SHUFFLED_DATA_ORIYA"), stored);

    std::set<int> numbers;
    for (int index = 0; index < 3000; ++index)
        numbers.insert(source().getNextRandomQuestion(index));
    EXPECT_EQ(numbers.size(), 3000U);
    // 3000 different numbers of which the largest is 3000 leave no gap, provided they start at 1.
    EXPECT_EQ(*numbers.rbegin(), 3000);
    EXPECT_NE(store().getString("SHUFFLED_DATA_ORIYA"), stored);
}

class EveryQuestion : public QuestionSource, public testing::WithParamInterface<std::size_t> {};

TEST_P(EveryQuestion, LoadsFourLetters)
{
    const Language& language = Languages[GetParam()];
    start(language.key);
    // With 1000 puzzles a section has 200, which is 40 windows of five; the one added list runs
    // past the end, so 41.
    const int lists = language.puzzleCount / MultiPlayer::SectionCount / 5 + 1;

    // One round of the windows shows which numbers there are. Taken in order, they need each file read only once.
    std::vector<int> numbers = take(lists * FullList);
    std::ranges::sort(numbers);
    // With 1000 puzzles that is 1005. puzzleForQuestion() has to turn such a number into a puzzle
    // that exists.
    EXPECT_EQ(numbers.back(), language.puzzleCount + 5);
    LevelPuzzleFile file;
    for (const int number : numbers) {
        const int puzzle = puzzleForQuestion(language, number);
        ASSERT_TRUE(file.openFor(language, puzzle)) << number;
        // A missing entry becomes an empty one, so it fails here by its size instead of throwing.
        ASSERT_EQ(file.entryFor(puzzle).value_or(PuzzleEntry{}).letters.size(), 4U) << number;
    }

    // The board's own loader takes the last list of the next round, which runs past the last puzzle.
    take((lists - 1) * FullList);
    for (int i = 0; i < FullList; ++i)
        ASSERT_EQ(parseJsonForRush().value_or(PuzzleEntry{}).letters.size(), 4U);
    // The list is exactly used up only if the loader took one number for each call.
    EXPECT_EQ(source().getSectionForQuestionNumber(), -1) << "a number was stepped over";
}

// The file name becomes part of the test's name, so it has to be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(In, EveryQuestion, testing::Range(std::size_t{0}, Languages.size()),
                         [](const auto& test) { return std::string(Languages[test.param].fileName); });

class OpponentPacing : public QuestionSource {};

TEST_F(OpponentPacing, ATauntComesAfterTenToFifteenPuzzlesAlsoAcrossLaunches)
{
    start("ENGLISH");
    for (int round = 0; round < 5; ++round) {
        int quiet = 0;
        for (; quiet < 20 && !source().getWeatherOpponetTontsShown(); ++quiet) {
            // Before the earliest possible taunt at 10, so the count has to survive the launch
            // through the store.
            if (quiet == 8)
                launch();
        }
        EXPECT_THAT(quiet, testing::AllOf(testing::Ge(10), testing::Le(15)));
    }
}

TEST_F(OpponentPacing, NobodyIsFoundOnceOrTwiceInARowAndThenNotForAWhile)
{
    start("ENGLISH");
    std::string matchings;
    for (int i = 0; i < 300; ++i)
        matchings += source().getWeatherOpponetNotAvailable() ? 'x' : 'o';

    // The first absence comes after 10 to 15 matches and later ones after 11 to 16. The optional
    // end takes in a run that the 300 draws cut off.
    EXPECT_THAT(matchings, testing::MatchesRegex("o{10,15}(x{1,2}o{11,16})+(x{1,2}o*)?"));
    // Both lengths have to occur, or the pattern above would also accept a source that knows only
    // one.
    EXPECT_THAT(matchings, testing::HasSubstr("oxo"));
    EXPECT_THAT(matchings, testing::HasSubstr("oxxo"));
}

TEST_F(OpponentPacing, OnlyTheTimeOverIsDueOnAFreshInstallation)
{
    start("ENGLISH");
    EXPECT_GE(source().getPuzzleNumbersForOpponentLeaving(), 80);
    EXPECT_GE(source().getPuzzleNumbersForOpponentReconnection(), 3);
    EXPECT_TRUE(source().isOpponentTimeOver());
    // Draws a new distance, after which the time-out is no longer due.
    source().initializeOpponentStatsForTimeOver();
    EXPECT_FALSE(source().isOpponentTimeOver());
}

} // namespace
} // namespace quillo

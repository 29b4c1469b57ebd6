/*
 * Checks how a career counter is turned into a puzzle from the level files, and how broken or
 * exhausted files are handled. Some tests call the parser directly after a launch, others play a
 * board to see the effect on screen. Expected words are read straight from the same assets through
 * firstWordsIn, so the tests do not depend on particular shipped words. Replaced assets stand in
 * for damaged files.
 */
#include "BoardTest.h"

#include "board/AnswerObject.h"
#include "board/LevelFiles.h"
#include "board/OptionsObject.h"
#include "core/Json.h"
#include "core/Split.h"
#include "menus/MenuScene.h"

#include <set>

namespace quillo {
namespace {

class LevelFilesTest : public BoardTest {
protected:
    // The sink installed by collectErrors holds a pointer to this fixture, so it must be gone
    // before the fixture is.
    void TearDown() override { setLogSink({}); }

    void collectErrors()
    {
        setLogSink([this](LogLevel kind, std::string_view line) {
            if (kind == LogLevel::Error)
                m_errors.emplace_back(line);
        });
    }

    static std::optional<PuzzleEntry> careerPuzzle(const Language& language, int number)
    {
        me_Language = language.key;
        // The inner assignment sets the language's counter in memory and passes the same number on
        // to the store, keeping the two in step for parseJson.
        store().setInt(language.levelKey(), *language.level = number);
        return parseJson();
    }

    // Gives the first word of each entry in file order, so that an index in the result is the
    // entry's index. The file must be an array whose entries all have a word.
    static std::vector<Letters> firstWordsIn(const Language& language, int file)
    {
        json::Document entries;
        json::parseAsset(formatText("LevelData/F_%s_%d.json", std::string(language.fileName).c_str(), file), entries);
        std::vector<Letters> words;
        for (const json::Value& entry : entries.GetArray())
            words.push_back(split(entry["Words"][0].GetString(), ','));
        return words;
    }

    std::vector<std::string> m_errors;
};

// A delimiter at the very end adds no empty piece, but one at the start or a doubled one does. A
// letter of several bytes stays whole.
TEST(Split, KeepsEmptyPiecesButNotAfterALastDelimiter)
{
    EXPECT_EQ(split("a,b,", ','), (Letters{"a", "b"}));
    EXPECT_EQ(split(",a,,कि", ','), (Letters{"", "a", "", "कि"}));
    EXPECT_EQ(split("", ','), Letters{});
}

// Files hold 500 entries: 2999 / 500 + 1 names file 6 and 2999 % 500 entry 499. 3000 would name a
// seventh file but stays in the sixth, at entry 0. A counter past the end, such as 1002 in Tamil,
// or below zero falls back to the first entry of file 1.
TEST_F(LevelFilesTest, ACounterNamesItsFileAndEntry)
{
    const struct {
        const char* language;
        int counter, file;
        std::size_t entry;
    } cases[] = {
        {"ODIA", 499, 1, 499}, {"ODIA", 500, 2, 0},   {"ODIA", 2999, 6, 499}, {"ODIA", 3000, 6, 0},
        {"TAMIL", 1000, 3, 0}, {"TAMIL", 1002, 1, 0}, {"TAMIL", -7, 1, 0},
    };

    launchAsRegular();
    for (const auto& [name, counter, file, entry] : cases) {
        const Language& language = *findLanguage(name);
        EXPECT_EQ(careerPuzzle(language, counter).value().letters, firstWordsIn(language, file).at(entry))
            << name << ' ' << counter;
    }
}

// The career starts at entry 1 and passes seven unusable ones before entry 8, whose trailing comma
// does not make a fifth letter. The counter is stored as 8, so the skipped entries are not tried
// again.
TEST_F(LevelFilesTest, UnusableEntriesAreSteppedOver)
{
    replaceAsset("LevelData/F_English_1.json", R"([{}, 7, {}, {"Words": 1}, {"Words": []}, {"Words": [4]},
        {"Words": ["a,b,c"]}, {"Words": ["a,b,c,d,e"]}, {"Words": ["g,o,o,d,"]}])");
    launchAsRegular();

    EXPECT_EQ(createWord(parseJson().value().letters), "good");
    EXPECT_EQ(store().getInt("LEVEL_ENGLISH"), 8);
    // Entry 9 lies beyond the shortened file, so the search moves to file 2 and the counter jumps
    // to 500.
    EXPECT_EQ(careerPuzzle(Languages[0], 9).value().letters, firstWordsIn(Languages[0], 2).front());
    EXPECT_EQ(me_iLevelEnglish, 500);
}

TEST_F(LevelFilesTest, ALanguageWithoutAnyPuzzleIsGivenUp)
{
    // Every English file is emptied, so the search has to end by itself instead of going round for
    // ever. Each of the two parsers logs one error.
    for (const int file : {1, 2, 3})
        replaceAsset(formatText("LevelData/F_English_%d.json", file), "[]");
    launchAsRegular();
    collectErrors();

    EXPECT_FALSE(parseJson());
    EXPECT_FALSE(parseJsonForRush());
    EXPECT_EQ(m_errors.size(), 2U);
    EXPECT_EQ(me_iLevelEnglish, 1);
}

TEST_F(LevelFilesTest, AnUnusableFileGivesAnEmptyBoardThatSellsNothingAndCanBeLeft)
{
    // The three cases are an asset without content, JSON that breaks off, and valid JSON that is
    // not an array.
    for (const std::optional<std::string>& content : {std::optional<std::string>(), {"[{"}, {"{}"}}) {
        replaceAsset("LevelData/F_English_1.json", content);
        m_errors.clear();
        collectErrors();
        startCareer();
        EXPECT_EQ(m_errors.size(), 1U);

        pressHint();
        pressSkip();
        drag({{384, 500}, {384, 180}});
        wait(3);
        // The hint, the skip and the drag must leave the 125 coins and the counter untouched, as
        // there is no puzzle to spend them on.
        EXPECT_EQ(storedCoins(), 125);
        EXPECT_EQ(store().getInt("LEVEL_ENGLISH"), 1);
        pressBack();
        EXPECT_TRUE(find<MenuScene>());
    }
}

TEST_F(LevelFilesTest, EveryLanguagePlaysItsLastPuzzleAndWrapsToItsFirst)
{
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.key);
        startCareer([&language] {
            store().setString(key::Language, language.key);
            store().setInt(language.levelKey(), language.puzzleCount);
        });
        ASSERT_TRUE(solveByTaps(*this));
        waitForNextBoard();
        EXPECT_EQ(store().getInt(language.levelKey()), 1);
        // Counters begin at 1 after the wrap, so the first puzzle is entry 1 and not entry 0.
        EXPECT_EQ(solutionOf(*this), firstWordsIn(language, 1).at(1));
    }
}

TEST_F(LevelFilesTest, EveryLetterOfEveryLanguageHasItsGlyphsAndSitsInsideItsTile)
{
    launchAsRegular();
    std::set<std::string> letters;
    for (const Language& language : Languages) {
        // The cap matters when the count is a multiple of 500 at the top: 3000 / 500 + 1 would ask
        // for a seventh file.
        for (int file = 1; file <= std::min(language.puzzleCount / 500 + 1, 6); ++file) {
            for (const Letters& word : firstWordsIn(language, file))
                letters.insert(word.begin(), word.end());
        }
    }

    // The amber faces: a square of side 88, and a diamond whose diagonal is 226.
    const auto slot = make<AnswerObject>("");
    for (const std::string& letter : letters) {
        slot->setAnswerTileLetter(letter, 1);
        const Size inSlot = slot->getLetterLabel()->getInkBox().size;
        const auto tile = make<OptionsObject>(letter, 1);
        const Size onTile = tile->getLetterLabel()->getInkBox().size;
        EXPECT_LE(std::max(inSlot.width, inSlot.height), 82) << letter;
        // A centred box fits in a diamond when its width plus its height is at most the diagonal.
        // The limit of 220 leaves a little of the 226 free; a box of 100 by 120 just passes.
        EXPECT_LE(onTile.width + onTile.height, 220) << letter;
        EXPECT_EQ(slot->getLetterLabel()->countMissingGlyphs(), 0) << letter;
        EXPECT_EQ(tile->getLetterLabel()->countMissingGlyphs(), 0) << letter;
    }
    // A code point without a character must be reported as missing, which shows that the zero
    // counts above mean something.
    const char* const unassigned = "\u0984";
    EXPECT_GT(make<OptionsObject>(unassigned, 1)->getLetterLabel()->countMissingGlyphs(), 0);
}

} // namespace
} // namespace quillo

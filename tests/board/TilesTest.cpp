/*
 * Plays the letter tiles and answer slots of a real board by taps, drags, hints and random moves.
 * A test loads its own word list with startOn(), acts through the shared helpers and reads the
 * result with row(), where an underscore is an empty slot. A used tile stays marked as touched for
 * as long as its letter stands in a slot, so tiles and slots have to agree after every move. The
 * last test measures how the placed letters are drawn in each language.
 */
#include "BoardTest.h"

#include "board/AnswerObject.h"
#include "board/OptionsObject.h"
#include "core/Split.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <map>

namespace quillo {
namespace {

// Each quoted string is one accepted answer, with commas between its pieces. The first is the one
// that hints spell out.
constexpr const char* Team = R"("T,E,A,M", "M,E,A,T", "MA,TE")";

class TilesTest : public BoardTest {
protected:
    // The values are indexes into the tiles in the order in which findAll() returns them, so the
    // names cannot be reordered freely.
    enum Place { Top, Left, Right, Bottom };

    OptionsObject& tile(Place place) const { return *findAll<OptionsObject>()[place]; }
    Vec2 middleOf(Place place) const { return screenCentreOf(tile(place)); }
    std::string letterOf(Place place) const { return tile(place).getOptionLetter(); }

    void doubleTap(Vec2 point)
    {
        tap(point);
        tap(point);
    }

    template <class Tile, class Predicate>
    auto count(Predicate matches) const
    {
        return std::ranges::count_if(findAll<Tile>(), matches);
    }
};

TEST_F(TilesTest, LettersGoToTheFirstGapAndComeBackByTheirSlotOrTheirTile)
{
    startOn(Team);
    // The tile's place is noted before its letter is used, as the tap further down has to hit that
    // same tile again to take the letter back.
    const Vec2 tileOfA = tilesSpelling(*this, {"A"}).front();
    tapLetters(*this, {"M", "A", "E"});
    tapSlot(0);
    EXPECT_EQ(row(), "_AE_");
    tap(tileOfA);
    EXPECT_EQ(row(), "__E_");
    // The gaps are now slots 0, 1 and 3, so A and M go in front of the E. Five letters were placed
    // in all (M, A, E, A, M); taking one back is no attempt.
    tapLetters(*this, {"A", "M"});
    EXPECT_EQ(row(), "AME_");
    EXPECT_EQ(level().getAttemptsCount(), 5);
}

TEST_F(TilesTest, EveryListedWordIsRightHoweverItIsSplit)
{
    // MATE is listed as two pieces of two letters but tapped as four. Each round sets the level to
    // 1, as the round before has solved its puzzle.
    for (const std::vector<std::string>& word : {std::vector<std::string>{"M", "E", "A", "T"}, {"M", "A", "T", "E"}}) {
        startOn(Team, with("LEVEL_ENGLISH", 1));
        tapLetters(*this, word);
        EXPECT_EQ(gameState(), eGameState::Answered) << row();
    }
}

TEST_F(TilesTest, AWrongAnswerHoldsTheBoardForHalfASecondAndKeepsOnlyHints)
{
    startOn(Team);
    pressHint();
    // With the T of the hint this fills the row as TMAE, which is wrong. Until the half second is
    // over, the slot, the hint and the skip are all dead, and the 75 coins show that no second
    // hint was charged.
    tapLetters(*this, {"M", "A", "E"});
    EXPECT_EQ(timesPlayed(sound::WrongAnswer), 1);

    tapSlot(1);
    pressHint();
    pressSkip();
    EXPECT_EQ(row(), "TMAE");
    EXPECT_EQ(storedCoins(), 75);

    wait(0.5);
    EXPECT_EQ(row(), "T___");
    // The T came from a hint, so a tap on its slot does not take it out.
    tapSlot(0);
    EXPECT_EQ(row(), "T___");
    ASSERT_TRUE(solveByTaps(*this));
    EXPECT_EQ(gameState(), eGameState::Answered);
}

TEST_F(TilesTest, ATapGoesToTheDiamondThatItHits)
{
    startOn(Team);
    // Each of these also lies in the box of the top tile, which comes first.
    tap(middleOf(Left) + Vec2{50, 60});
    tap(middleOf(Right) + Vec2{-50, 60});
    EXPECT_EQ(row(), letterOf(Left) + letterOf(Right) + "__");
}

TEST_F(TilesTest, ATapMustBeginAndEndOnOneTile)
{
    startOn(Team);
    const Vec2 seam = (middleOf(Top) + middleOf(Left)) / 2 + Vec2{0, 4};
    // This starts on the top tile's side of the seam and ends on the left tile's, about 42 units
    // away. It counts neither as a tap on one of them nor as a drag over both.
    drag({seam + Vec2{15, 15}, seam - Vec2{15, 15}});
    EXPECT_EQ(row(), "____");
    // A longer way, but it stays on one tile and so is still a tap.
    drag({middleOf(Top), middleOf(Top) + Vec2{50, 0}});
    EXPECT_EQ(row(), letterOf(Top) + "___");
    EXPECT_EQ(level().getAttemptsCount(), 1);
}

TEST_F(TilesTest, ADragTakesTheDiamondsThatItTouchesAndNoOthers)
{
    startOn(Team);
    // It leaves its first tile before it counts as a drag, and crosses a corner of the top tile's box.
    drag({middleOf(Left) + Vec2{85, 40}, middleOf(Left) + Vec2{154, 0}, middleOf(Right), middleOf(Left)});
    // The path ends on the left tile for a second time, which neither adds its letter again nor
    // takes it back. Letters taken by a drag are not counted as attempts.
    EXPECT_EQ(row(), letterOf(Left) + letterOf(Right) + "__");
    EXPECT_EQ(level().getAttemptsCount(), 0);
}

TEST_F(TilesTest, QuickTapsAreNeverLostAndTheLastOneShows)
{
    startOn(Team);
    for (int taps = 1; taps <= 21; ++taps) {
        tap(tile(Top));
        // Zero to seven frames pass between taps, so that they fall at different moments of the
        // tile's movement. Odd taps place the letter and even ones take it back; the 21st leaves
        // it placed.
        step(taps % 8);
        ASSERT_EQ(tile(Top).IsTouched(), taps % 2 == 1);
    }
    wait(0.3);
    EXPECT_FALSE(tile(Top).getLetterLabel()->isShown());
    const Label* placed = findAll<AnswerObject>().front()->getLetterLabel();
    EXPECT_TRUE(placed->isShown());
    // An exact scale of 1 shows that none of the cut-off animations has left the letter at a size
    // in between.
    EXPECT_EQ(placed->getScale(), Scale(1));
}

TEST_F(TilesTest, ASlotDoesNotStayPressedAfterADrag)
{
    startOn(Team);
    const AnswerObject& slot = *findAll<AnswerObject>().front();
    // The touch begins on the slot and ends 120 units to its left, so the slot has to get its
    // resting picture back without a tap on it.
    drag({screenCentreOf(slot), screenCentreOf(slot) - Vec2{120, 0}});
    EXPECT_EQ(slot.getImage(), "Tile_Ruve.png");
}

TEST_F(TilesTest, OnlyAQuickDoubleTapAwayFromTheTilesClearsTheRow)
{
    startOn(Team);
    pressHint();
    tapLetters(*this, {"A", "M"});

    // This point lies among the tiles, so two quick taps here clear nothing.
    doubleTap({384, 356});
    tap(BareCorner);
    step(20);
    // Twenty steps are too long to pair this tap with the one before, but it starts a new pair,
    // which the next tap completes. The hint's T outlasts the clearing.
    tap(BareCorner);
    EXPECT_EQ(row(), "TAM_");
    tap(BareCorner);
    EXPECT_EQ(row(), "T___");
}

TEST_F(TilesTest, AHintTakesOverTheTileOfAMisplacedLetter)
{
    startOn(Team);
    tapLetters(*this, {"A", "M", "T"});
    // The row is now _MT_. The hint wants a T in slot 0 and takes the one in slot 2, so that only
    // two tiles remain in use.
    tapSlot(0);
    pressHint();
    EXPECT_EQ(row(), "TM__");
    EXPECT_EQ(count<OptionsObject>(&OptionsObject::IsTouched), 2);

    // The hint moves the misplaced O, so the other O is still there to be placed.
    startOn(R"("B,O,O,K")", with(key::FreeHintCount, 1));
    // The O goes into slot 0, where a B belongs. The hint is for slot 1 and moves this very tile
    // there, leaving slot 0 empty.
    tapLetters(*this, {"O"});
    pressHint();
    EXPECT_EQ(row(), "_O__");
    EXPECT_EQ(count<OptionsObject>(&LetterTile::isHintLocked), 1);
    ASSERT_TRUE(solveByTaps(*this));
    EXPECT_EQ(gameState(), eGameState::Answered);
}

TEST_F(TilesTest, NoOrderOfMovesLeavesAWordWithRepeatedLettersUnsolvable)
{
    for (const char* word : {R"("B,O,O,K")", R"("N,O,O,N")", R"("E,P,E,E")"}) {
        // At most 25 rounds of 14 moves, 350 hints, are asked for, so the free hints cannot run
        // out.
        startOn(word, with(key::FreeHintCount, 1000));
        for (int round = 0; round < 25; ++round) {
            for (int move = 0; move < 14 && gameState() == eGameState::Playing; ++move) {
                // Of eight equal chances, one is a hint, one clears the row, two tap a slot and
                // four tap a tile, so rows tend to fill up.
                switch (chance::below(8)) {
                case 0: pressHint(); break;
                case 1: doubleTap(BareCorner); break;
                case 2:
                case 3: tapSlot(static_cast<std::size_t>(chance::below(4))); break;
                default: tap(tile(static_cast<Place>(chance::below(4)))); break;
                }
                // Every filled slot has to have its used tile and every locked slot its locked
                // tile. A mismatch would mean a letter lost or doubled.
                ASSERT_EQ(count<OptionsObject>(&OptionsObject::IsTouched),
                          count<AnswerObject>(&AnswerObject::HasContain));
                ASSERT_EQ(count<OptionsObject>(&LetterTile::isHintLocked),
                          count<AnswerObject>(&LetterTile::isHintLocked));
            }
            if (gameState() == eGameState::Playing) {
                // The last move may have completed a wrong answer, which blocks input for half a
                // second. Clearing then leaves just the hints, and from there the word must be
                // solvable.
                wait(0.5);
                doubleTap(BareCorner);
                ASSERT_TRUE(solveByTaps(*this));
            }
            ASSERT_EQ(gameState(), eGameState::Answered) << word << ' ' << row();

            // The solve has moved the level on, so both the stored and the running value go back
            // to 1 for the same word to come up again.
            store().setInt("LEVEL_ENGLISH", me_iLevelEnglish = 1);
            store().setInt(key::DeepLinkCount, 0);
            reloadBoard();
            ASSERT_TRUE(waitUntilPlayable(*this));
        }
    }
}

TEST_F(TilesTest, TheRowsLettersStandOnOneLineInTheMiddleOfTheirTilesInEveryLanguage)
{
    // Words with marks above and below their letters; the Odia one stands taller than a letter may.
    const std::map<std::string_view, std::string> words{
        {"ENGLISH", "p,l,a,y"},    {"HINDI", "क,बू,त,र"},     {"MARATHI", "आ,पु,ल,की"},     {"KANNADA", "ಮ,ರು,ಭೂ,ಮಿ"},
        {"TAMIL", "க,ல்,லூ,ரி"},    {"TELUGU", "అ,శా,స్త్రీ,యం"}, {"MALAYALAM", "പെ,ൺ,കു,ട്ടി"}, {"BANGLA", "হা,সি,মু,খ"},
        {"GUJARATI", "ગુ,જ,રા,તી"}, {"ODIA", "ନୂ,ଆ,ବ,ର୍ଷ"},     {"PUNJABI", "ਗੁ,ਰ,ਮੁ,ਖੀ"},
    };
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.key);
        // at() throws for a language without a word, so a language added to the list needs a row
        // in the table above.
        const std::string& word = words.at(language.key);
        // The empty entry comes first because the board opens on the second one; the check of the
        // solution below makes sure of that.
        replaceAsset(formatText("LevelData/F_%s_1.json", std::string(language.fileName).c_str()),
                     R"([{}, {"Words": [")" + word + R"("]}])");
        startCareer([&language] { store().setString(key::Language, language.key); });
        ASSERT_EQ(solutionOf(*this), split(word, ','));
        ASSERT_TRUE(solveByTaps(*this));
        wait(0.25);

        const std::vector<AnswerObject*> slots = findAll<AnswerObject>();
        const Label& first = *slots.front()->getLetterLabel();
        // The amber face is a square of side 88 around the letter's middle.
        const Size unit = slots.front()->getTransformToWorld().apply(Rect{{}, {1, 1}}).size;
        const Size face{88 * unit.width, 88 * unit.height};
        const auto baselineOf = [](const Label& label) {
            return label.getTransformToWorld().apply(Vec2{0, label.getBaseline()}).y;
        };
        // Both start at the opposite end of the screen, so that the first letter replaces them.
        float low = DesignSize.height;
        float high = 0;
        for (const AnswerObject* slot : slots) {
            const Label& letter = *slot->getLetterLabel();
            SCOPED_TRACE(letter.getString());
            const Rect ink = letter.getTransformToWorld().apply(letter.getInkBox());
            const Rect onFace{screenCentreOf(letter) - Vec2{face.width, face.height} / 2, face};
            // Comparing world baselines catches a letter that was centred by its own ink, which
            // would lift or drop it against its neighbours.
            EXPECT_NEAR(baselineOf(letter), baselineOf(first), 0.01);
            EXPECT_TRUE(onFace.contains(ink.origin) && onFace.contains({ink.right(), ink.top()}));
            EXPECT_NEAR(ink.centre().x, screenCentreOf(letter).x, 0.5);
            low = std::min(low, ink.bottom());
            high = std::max(high, ink.top());
        }
        // The word as a whole is centred where a lone letter would be, and is no taller than a letter may be.
        EXPECT_NEAR((low + high) / 2, screenCentreOf(first).y, 0.5);
        EXPECT_LE(high - low, (AnswerObject::LetterRoom.height + 1) * unit.height);
    }
}

} // namespace
} // namespace quillo

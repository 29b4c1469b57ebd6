/*
 * Checks the clue and hint overlays, created directly through the board's tutorial manager with
 * their stored flags set. Each has to ignore early touches, end in its own way and clear its flag.
 */
#include "BoardTest.h"

#include "board/AnswerObject.h"
#include "board/Tutorial.h"
#include "board/TutorialManager.h"

namespace quillo {
namespace {

using TutorialTest = BoardTest;

TEST_F(TutorialTest, TheClueWaitsForATouchOnceItIsIn)
{
    startCareer([] { store().setBool(key::TutorialClue, true); });
    hud().getTutorialManager()->CreateTutorialWithType(TutorialType::Clue);
    // Too early: the overlay is still coming in, so it has to be there after the wait.
    tap(BareCorner);
    wait(3);
    EXPECT_EQ(screenCentreOf(*findLabel(translate("TapContinue"))), DesignCentre);
    const Rect slot = find<AnswerObject>()->getAnswerRect();
    for (const Sprite* curtain : findAll<Sprite>(find<Tutorial>())) {
        const Rect dark = curtain->getBoundingBox();
        // A dark curtain may lie above or below the slots but not over them.
        EXPECT_TRUE(dark.bottom() > slot.top() || dark.top() < slot.bottom());
    }

    // The first tap dismisses the overlay, and neither letter reaches the row.
    tapLetters(*this, {"P", "L"});
    wait(0.7);
    EXPECT_FALSE(find<Tutorial>());
    EXPECT_FALSE(store().getBool(key::TutorialClue));
    EXPECT_EQ(row(), "____");
    EXPECT_EQ(gameState(), eGameState::Playing);
}

TEST_F(TutorialTest, TheHintOverlayEndsInOneHint)
{
    startCareer([] { store().setBool(key::TutorialHint, true); });
    hud().getTutorialManager()->CreateTutorialWithType(TutorialType::Hint);
    wait(1.1);
    tap(BareCorner);
    wait(1);
    ASSERT_TRUE(find<Tutorial>());

    pressHint();
    // The second press comes while the overlay is leaving and must not buy another hint.
    pressHint();
    EXPECT_EQ(row(), "____");
    wait(0.6);
    EXPECT_EQ(row(), "P___");
    EXPECT_FALSE(store().getBool(key::TutorialHint));
}

} // namespace
} // namespace quillo

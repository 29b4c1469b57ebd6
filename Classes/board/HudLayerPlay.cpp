// While a career puzzle is played: its clock and cues, the hint, the skip and the host's answers.

#include "board/HudLayer.h"

#include "board/AnswerObjectManager.h"
#include "board/GameLayer.h"
#include "board/HintButton.h"
#include "board/LevelManager.h"
#include "board/TutorialManager.h"
#include "core/popup/PopUpManager.h"
#include "core/ui/CoinCounter.h"
#include "core/ui/Kit.h"

namespace quillo {

namespace {

constexpr int HintCueSecond = 20;
constexpr int SkipCueSecond = 40;
constexpr int SecondsBeforeSkipOffer = 60;
constexpr float SharePauseSeconds = 0.25;

} // namespace

bool HudLayer::isBeginner()
{
    return me_iTotalPuzzlePlayed <= 4;
}

void HudLayer::OnUpdateFrame(float dt)
{
    countSeconds(dt);
    endSharePause(dt);
    pollVideoResult();
    pollPromotionResult();

    // The test is strict, so the offer comes at second 61 at the earliest. offerSkip() clears
    // m_bSkipOfferDue, which keeps the next frame from opening the popup again. The cue is dropped
    // first so that no button pulses behind it.
    if (m_bSkipOfferDue && m_iPuzzleSeconds > SecondsBeforeSkipOffer && !isBeginner() && level().hasPuzzle()) {
        setCue(Cue::None);
        offerSkip();
    }
}

void HudLayer::countSeconds(float dt)
{
    if (!m_secondTicker.advance(dt))
        return;
    ++m_iPuzzleSeconds;

    // Testing for equality sets each cue just in the frame that reaches its second. A cue that is
    // cleared afterwards is not raised again by later frames.
    if (m_bCuesOn && m_iPuzzleSeconds == HintCueSecond)
        setCue(Cue::Hint);
    else if (m_bCuesOn && m_iPuzzleSeconds == SkipCueSecond)
        setCue(Cue::Skip);
}

void HudLayer::setCue(Cue cue)
{
    m_iCueStage = cue;
    CheckForButtonAnimation();
}

void HudLayer::endSharePause(float dt)
{
    if (!m_bReenableDue)
        return;
    m_fReenableTimer += dt;
    if (m_fReenableTimer < SharePauseSeconds)
        return;
    m_fReenableTimer = 0;
    m_bReenableDue = false;
    setEnableUIButtons(true);
}

void HudLayer::OnHintButtonPressed()
{
    // The tutorial hears of the press before any check, so it is told even when no hint can be
    // given.
    if (m_pTutorialManager)
        m_pTutorialManager->OnHintButtonPressed();
    if (!level().canTakeHint())
        return;
    playClickSound();
    if (gameState() != eGameState::Playing)
        return;

    // Too few coins pauses the puzzle and offers ways to earn more; no hint is counted or paid
    // for.
    if (!m_pHintButton->canPayForHint()) {
        setGameState(eGameState::Paused);
        stopAllSounds();
        m_pPopUpManager->CheckOptionForEarnCoins();
        return;
    }
    // The count goes out in the flush that pays for the hint.
    store().setInt(key::HintsUsed, ++m_iHintsUsed);
    m_pHintButton->payForHint();
    UpdateCoins();
    level().onHintPressed();
}

void HudLayer::OnSkipLevelButtonPressed()
{
    m_pHintButton->setLit(false);
    playClickSound();
    if (level().isAnswerLocked() || !level().hasPuzzle())
        return;

    // A balance equal to the price is enough. With less, the popup is offered and nothing is
    // charged.
    if (me_iCoinCount < SkipPrice) {
        offerSkip();
        return;
    }
    // What the price buys goes out with it, in one flush, which the statistics document follows.
    m_levelRose = bankRewards(SkipPrice);
    UpdateCoins();
    OnSkipLevelDone();
}

void HudLayer::offerSkip()
{
    m_bSkipOfferDue = false;
    openPopUp(PopUpType::Skip);
}

void HudLayer::OnSkipLevelDone()
{
    // Makes OnAnswerCompleted() pass over earnRewards(), so a skipped puzzle is not rewarded as
    // solved.
    m_bSkipped = true;
    m_bSkipOfferDue = false;
    // The lock holds off touches, hints and a second skip during the second before onSkipProceed()
    // runs.
    level().setAnswerLocked(true);
    host().SubmitLevel(me_iLevelNumber);
    m_pGameLayer->getAnswerManager()->showRightAnswer();
    runAction(act::after(1, method(this, &HudLayer::onSkipProceed)));
}

void HudLayer::onSkipProceed()
{
    m_pGameLayer->getAnswerManager()->AnimateAnswerForRight();
    playEffect(sound::RightAnswer);
    OnAnswerCompleted();
}

} // namespace quillo

/*
 * Runs one versus puzzle from the opening pause to the next puzzle or the end of the match.
 * OnUpdateFrame() drives the clock and the opponent, and answerCompleted() turns each outcome into
 * points, messages and a delayed next step. Bars, time-outs and tallies are kept in the store and
 * the clock in the session, because the next puzzle gets a new display; the members last for this
 * puzzle only. SessionCompleted() moves on to another puzzle, AddGamecompletePopup() ends the
 * match, and m_bMatchOver keeps the first from following the second.
 */
#include "versus/MultiplayerHud.h"

#include "board/GameLayer.h"
#include "board/LifeBarParentLayer.h"
#include "board/ShutterAnimation.h"
#include "core/popup/PopUpStage.h"
#include "core/ui/Kit.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "menus/MenuScene.h"
#include "progress/SessionManager.h"
#include "versus/MGameCompletePopUp.h"
#include "versus/MatchScoreboard.h"
#include "versus/MatchState.h"

#include <algorithm>

namespace quillo {

namespace {

constexpr float BarPerPoint = 10;
constexpr float PauseSeconds = 1; ///< Before a puzzle starts, and after it ends.

bool isInPlay()
{
    return gameState() == eGameState::Playing;
}

} // namespace

MultiplayerHud::MultiplayerHud()
    : m_fCurrentTime(session().getCurrentSessionTime()), m_fTotalTime(session().getTotalSessionTime())
{
    // Play stays off during the opening pause. startGame() switches it on and sets m_bStarted,
    // without which OnUpdateFrame() does nothing.
    setGameState(eGameState::Answered);
    setKeyEnabled(true);
    buildScreen();
    runAction(act::after(PauseSeconds, method(this, &MultiplayerHud::startGame)));
}

void MultiplayerHud::setGameLayer(GameLayer* board)
{
    BoardDisplay::setGameLayer(board);
    // OnUpdateFrame() uses the board and the opponent unchecked, so this method must have run
    // before startGame() does.
    m_pOpponent = std::make_unique<PlayerOpponentManager>(*this);
    m_pOpponent->setAITime();
}

void MultiplayerHud::startGame()
{
    m_pShutter->UpdateShutterMessage();
    logInfo("The versus puzzle starts");
    setEnableUIButtons(true);
    m_bStarted = true;
    PlayTickSound(ClockSoundType::Normal);
}

void MultiplayerHud::setEnableUIButtons(bool enable)
{
    setGameState(enable && !m_bMatchOver ? eGameState::Playing : eGameState::Answered);
}

void MultiplayerHud::OnUpdateFrame(float dt)
{
    if (!m_bStarted)
        return;
    // The life bar moves before the ticker, so UpdateTimer() judges the fill of this same frame.
    m_pGameLayer->getLifeBarParentLayer()->Lifeupdate(dt);
    if (m_ticker.advance(dt)) {
        --m_iCountdown;
        m_pOpponent->reduceAITime();
        UpdateTimer();
    }
    // Tested after the tick, because UpdateTimer() may just have ended the puzzle by a time-out.
    if (!isInPlay())
        return;
    m_backWindow.advance(dt);
    m_pOpponent->updateOpponentState(m_iCountdown);
}

void MultiplayerHud::UpdateTimer()
{
    m_fCurrentTime -= 1;
    const float fill = m_pGameLayer->getLifeBarParentLayer()->getSpritefill();
    if (fill <= LifeBarParentLayer::Low)
        PlayTickSound(ClockSoundType::Fast);
    // The empty life bar decides that time is up, not m_fCurrentTime.
    if (fill <= 0)
        timeOut();
}

void MultiplayerHud::timeOut()
{
    // The count is stored before it is compared, so the third time-out ends the match here, while
    // the first two go on to a cross and a fresh puzzle.
    if (countUp(key::PlayerTimeOuts) >= FatalTimeOut) {
        AddGamecompletePopup(false);
        return;
    }
    setGameState(eGameState::Answered);
    // The next display reads its clock from the session, so this gives it the full 20 seconds.
    setClock(PuzzleSeconds, PuzzleSeconds);
    PlayTickSound(ClockSoundType::Normal);
    addCrossOnTimeOver();
    store().setBool(key::GaugeStarted, false);
    store().setFloat(key::GaugeBonus, 0);
    SessionCompleted();
}

void MultiplayerHud::setClock(float current, float total)
{
    // Caps the clock at a full puzzle: 8 seconds plus a bonus of 2 give 10, but 19 plus 2 give 20.
    // The explicit float is needed because PuzzleSeconds is an int.
    m_fCurrentTime = std::min<float>(current, PuzzleSeconds);
    m_fTotalTime = std::min<float>(total, PuzzleSeconds);
    session().UpdateSessionTime(TimeType::Current, m_fCurrentTime);
    session().UpdateSessionTime(TimeType::Total, m_fTotalTime);
}

void MultiplayerHud::OnAnswerCompleted()
{
    m_pOpponent->playerAnsweredSounds();
}

void MultiplayerHud::answerCompleted(eAnsweredBy who)
{
    constexpr float BonusSeconds = 2;

    logInfo("ON ANSWER COMPLETED");
    audio().stopAllEffects();
    setTontButtonsEnable(false);

    switch (who) {
    case eAnsweredBy::Player:
        setClock(m_fCurrentTime + BonusSeconds, m_fTotalTime + BonusSeconds);
        // Stored as a share of the whole puzzle: 2 of 20 seconds is 0.1.
        store().setFloat(key::GaugeBonus, BonusSeconds / PuzzleSeconds);
        store().flush();
        // The bars must move before the next line reads one, since the win is judged by the new
        // value.
        movePointTo(Side::Player);
        answeredbyPlayer(store().getFloat(key::PlayerBar));
        break;
    case eAnsweredBy::Opponent:
        movePointTo(Side::Opponent);
        answeredbyOppo(store().getFloat(key::OpponentBar));
        break;
    case eAnsweredBy::TimeUp: waitingAnimation(eShutterOpponentMesg::TimeUp); break;
    case eAnsweredBy::OpponentWon:
        setTotalWinsOfThePlayer();
        UpdateCoins();
        waitingAnimation(eShutterOpponentMesg::OpponentWon);
        break;
    case eAnsweredBy::PlayerWon:
        setTotalWinsOfTheOpponent();
        UpdateCoins();
        waitingAnimation(eShutterOpponentMesg::PlayerWon);
        break;
    }
}

void MultiplayerHud::movePointTo(Side scorer)
{
    // What one bar gains the other loses, so their sum stays at 100. From 50 each, a player's
    // point gives 60 to 40, and a lead of five points fills a bar.
    const float gain = scorer == Side::Player ? BarPerPoint : -BarPerPoint;
    store().setFloat(key::PlayerBar, store().getFloat(key::PlayerBar) + gain);
    store().setFloat(key::OpponentBar, store().getFloat(key::OpponentBar) - gain);
    m_pScoreboard->showPoint(scorer);
}

void MultiplayerHud::answeredbyPlayer(float bar)
{
    setGameState(eGameState::Answered);
    // A bar that goes from 90 to 100 leads to the result; one that reaches 60 leads to the next
    // puzzle.
    const auto next = bar >= FullBar ? &MultiplayerHud::playerAnswerdAndWon : &MultiplayerHud::SessionCompleted;
    runAction(act::after(PauseSeconds, method(this, next)));
}

void MultiplayerHud::answeredbyOppo(float bar)
{
    // Below a full bar the game state is left alone, so the player can still solve the same
    // puzzle.
    if (bar < FullBar)
        return;
    setGameState(eGameState::Answered);
    runAction(act::after(PauseSeconds, method(this, &MultiplayerHud::opponentAnsweredAndWon)));
}

void MultiplayerHud::waitingAnimation(eShutterOpponentMesg message)
{
    setEnableUIButtons(false);
    updateShutterMessage(message);
    runAction(act::after(PauseSeconds, method(this, &MultiplayerHud::SessionCompleted)));
}

void MultiplayerHud::playerAnswerdAndWon()
{
    AddGamecompletePopup(true);
}

void MultiplayerHud::opponentAnsweredAndWon()
{
    AddGamecompletePopup(false);
}

void MultiplayerHud::SessionCompleted()
{
    // Delayed calls and shutter callbacks end here too. One that came after the result would
    // otherwise load a new puzzle over it.
    if (m_bMatchOver)
        return;
    recordPuzzleTime();
    GameLayer::ReloadNewPuzzleMultiPlayer();
}

void MultiplayerHud::recordPuzzleTime()
{
    if (!std::exchange(m_bTimeRecorded, true))
        recordTimePlayed(m_ticker.getPlayedTime());
}

void MultiplayerHud::setTotalWinsOfThePlayer()
{
    countUp(key::PlayerTally);
}

void MultiplayerHud::setTotalWinsOfTheOpponent()
{
    countUp(key::OpponentTally);
}

int MultiplayerHud::getTotalWinsOfPlayer()
{
    return store().getInt(key::PlayerTally);
}

int MultiplayerHud::getTotalWinsOfOppo()
{
    return store().getInt(key::OpponentTally);
}

void MultiplayerHud::onKeyReleased(Key key)
{
    if (key != Key::Back)
        return;
    // The result is tested first, as play is already off by then. Without a result, a press during
    // a pause does nothing. The back window advances only in play, so a pause does not use it up.
    if (m_pResultStage->isAtRest()) {
        popupcallBack();
    } else if (isInPlay() && m_backWindow.isOpen()) {
        opponentAnsweredAndWon();
    } else if (isInPlay()) {
        m_backWindow.setOpen(true);
        host().ShowToastMessage(translate("PressToExit"));
    }
}

void MultiplayerHud::backToMainMenu()
{
    audio().stopAllEffects();
    if (isInPlay())
        answerCompleted(eAnsweredBy::OpponentWon);
    else
        UnLoadPopUp();
}

void MultiplayerHud::AddGamecompletePopup(bool won)
{
    if (std::exchange(m_bMatchOver, true))
        return;
    recordPuzzleTime();
    // Drops steps still waiting out their pause, such as the move to the next puzzle after an
    // answer.
    stopAllActions();
    setGameState(eGameState::Answered);
    setTontButtonsEnable(false);
    levelMatch();
    m_pResultStage->PopUpEnterAnimation(make<MGameCompletePopUp>(method(this, &MultiplayerHud::popupcallBack), won));
}

void MultiplayerHud::popupcallBack()
{
    m_pResultStage->PopUpExitAnimation(PopUpStage::OffLeft, method(this, &MultiplayerHud::UnLoadPopUp));
}

void MultiplayerHud::UnLoadPopUp()
{
    // Reached after the result has slid out, or straight from backToMainMenu() when play is off.
    // The session outlives this display, so the opponent's message has to be cleared by hand.
    PlayerOpponentManager::reinitializeStats();
    session().forgetOpponentMessage();
    director().replaceScene(make<MenuScene>(), Transition::slideFromRight(0.5));
}

} // namespace quillo

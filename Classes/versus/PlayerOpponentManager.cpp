/*
 * Runs the simulated opponent of a versus puzzle as a chain of timed steps. The constructor
 * settles whether it leaves or taunts, setAITime picks the first wait, reduceAITime counts it
 * down, and updateOpponentState turns a wait of zero into an answer or a time-out. A departure or
 * a lost connection closes the shutter instead and goes on through after(), one step scheduling
 * the next, until the shutter reopens or the result pop-up comes. setAITime has to precede the
 * first step of play: the countdown starts at 0, which counts as an answer due.
 */
#include "versus/PlayerOpponentManager.h"

#include "core/ui/Kit.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "menus/MenuScene.h"
#include "progress/SessionManager.h"
#include "versus/MatchState.h"
#include "versus/MultiPlayer.h"
#include "versus/MultiplayerHud.h"

namespace quillo {

namespace {

using Message = eShutterOpponentMesg;

constexpr const char* PointSound = "Sound/sfx_level_clear.mp3";

MultiPlayer& pacing()
{
    return *MultiPlayer::getInstance();
}

/// Asked in every step, this first holds some four seconds into the puzzle.
bool isTimeToAct(int countdown)
{
    // The limit is drawn anew on each call, so the taunt and the departure may come in different
    // steps. With 14 seconds or fewer left it holds for certain, down to 0; a negative countdown
    // never passes.
    return countdown >= 0 && countdown < chance::between(15, 17);
}

} // namespace

PlayerOpponentManager::PlayerOpponentManager(MultiplayerHud& hud) : m_hud(hud)
{
    checkForOpponentLeavingCondition();
    m_bTauntPending = pacing().getWeatherOpponetTontsShown();
}

void PlayerOpponentManager::checkForOpponentLeavingCondition()
{
    constexpr int MostPointsToLeaveWith = 5;

    const int limit = pacing().getPuzzleNumbersForOpponentLeaving();
    const int played = pacing().getPuzzleNumbersForOpponentPlayedForLeaving();
    logInfo("\n  _iOppoLeavingCondition =%d  _iPlayedOppoLeaving =%d\n", limit, played);
    // With a limit of 3 and 2 played, the opponent stays. At 3 played it leaves if it has 5 wins
    // or fewer; with 6 neither branch runs, so the counters stay as they are and the next puzzle
    // asks again.
    if (played < limit) {
        pacing().SetPuzzleNumbersForOpponentLeaving();
    } else if (store().getInt(key::OpponentWins) <= MostPointsToLeaveWith) {
        m_bLeaving = true;
        pacing().initializeStatsForOpponentLeaving();
    }
}

void PlayerOpponentManager::setAITime()
{
    // This order matters: the starting time is drawn from a range that m_bTimeOver selects.
    DecideOpponentProgression();
    decideStartingTime();
}

void PlayerOpponentManager::DecideOpponentProgression()
{
    m_bTimeOver = pacing().isOpponentTimeOver();
    if (m_bTimeOver)
        pacing().initializeOpponentStatsForTimeOver();
    else
        pacing().setOpponentTimeOverCondition();
}

void PlayerOpponentManager::decideStartingTime()
{
    // A time-out comes late, after 15 to 19 of the twenty seconds, while a real answer may come
    // after 2.
    m_iAnswerCountdown = m_bTimeOver ? chance::between(15, 19) : chance::between(2, 6);
}

void PlayerOpponentManager::reduceAITime()
{
    --m_iAnswerCountdown;
}

void PlayerOpponentManager::updateOpponentState(int countdown)
{
    if (checkForInterruption())
        return;
    // Tested before the departure, so that a farewell due in the same step is still shown.
    if (m_bTauntPending && isTimeToAct(countdown)) {
        m_bTauntPending = false;
        m_hud.addOppoTonts(m_bLeaving);
    }
    if (m_bLeaving && isTimeToAct(countdown)) {
        OpponentTerminationCondition();
    } else if (m_iAnswerCountdown <= 0) {
        // Refilled before the answer is handled; otherwise the countdown would stay at 0 or below
        // and the next step would answer again.
        m_iAnswerCountdown = chance::between(2, 11);
        OpponentAnswered();
    }
}

void PlayerOpponentManager::OpponentAnswered()
{
    if (takeFlag(m_bTimeOver)) {
        timeOut();
        return;
    }
    countUp(key::OpponentWins);
    m_hud.answerCompleted(eAnsweredBy::Opponent);
    playEffect(PointSound); // Scoring stops the effects, so this comes after it.
}

void PlayerOpponentManager::playerAnsweredSounds()
{
    // The player was faster, so a time-out still planned for the opponent is dropped.
    m_bTimeOver = false;
    countUp(key::PlayerWins);
    setGameState(eGameState::Answered);
    m_hud.answerCompleted(eAnsweredBy::Player);
    playEffect(PointSound);
}

void PlayerOpponentManager::timeOut()
{
    if (countUp(key::OpponentTimeOuts) >= FatalTimeOut)
        PlayerWin();
    else
        m_hud.addCrossOnTimeOverOPPO();
    // Written after either branch, so the new count is stored together with the reload flag that
    // PlayerWin sets.
    store().flush();
}

void PlayerOpponentManager::PlayerWin()
{
    store().setBool(key::ReloadQuestions, true);
    m_hud.AddGamecompletePopup(true);
}

void PlayerOpponentManager::OpponentTerminationCondition()
{
    setGameState(eGameState::Answered);
    // Even odds: the opponent is gone for good after 5 seconds, or the player waits to see if it
    // returns.
    if (chance::below(2) == 0)
        opponentLeftUnnowingly();
    else
        CheckingConditionForReconnection();
}

void PlayerOpponentManager::opponentLeftUnnowingly()
{
    m_hud.closeShutterForgameplay({}, Message::OpponentDisconnected);
    after(5, &PlayerOpponentManager::PlayerDirectlyWinSinceOpponentLeft);
}

void PlayerOpponentManager::CheckingConditionForReconnection()
{
    // Kept in a member because the outcome is decided now but read by countDownDone and
    // countDownDoneAction, 11 and 13 seconds later.
    m_bReconnecting = pacing().getPuzzleNumbersForOpponentReconnectionOpponentPlayed() >=
                      pacing().getPuzzleNumbersForOpponentReconnection();
    if (m_bReconnecting)
        pacing().initializeStatsForOpponentReconnection();
    else
        pacing().SetPuzzleNumbersForOpponentReconnectionOppnonentPlayed();
    waitingScreenFor5secs();
}

void PlayerOpponentManager::waitingScreenFor5secs()
{
    m_hud.closeShutterForgameplay({}, Message::WaitingOpponent);
    after(11, &PlayerOpponentManager::countDownDone);
}

void PlayerOpponentManager::countDownDone()
{
    m_hud.updateShutterMessage(m_bReconnecting ? Message::OpponentReconnected : Message::OpponentDisconnected);
    after(2, &PlayerOpponentManager::countDownDoneAction);
}

void PlayerOpponentManager::countDownDoneAction()
{
    if (!m_bReconnecting) {
        PlayerDirectlyWinSinceOpponentLeft();
        return;
    }
    // Left set, this would start the departure again as soon as play goes on.
    m_bLeaving = false;
    reopenShutter();
}

void PlayerOpponentManager::PlayerDirectlyWinSinceOpponentLeft()
{
    host().ShowToastMessage(translate("OpponentDisconnected"));
    PlayerWin();
}

bool PlayerOpponentManager::checkForInterruption()
{
    if (host().isInternetConnected())
        return false;
    internetNotAvailableScreen();
    return true;
}

void PlayerOpponentManager::internetNotAvailableScreen()
{
    setGameState(eGameState::Answered);
    m_hud.closeShutterForgameplay({}, Message::CheckingInternet);
    after(10, &PlayerOpponentManager::playerDisconnectedForNoInternet);
}

void PlayerOpponentManager::playerDisconnectedForNoInternet()
{
    logInfo("\nPLAYER DISCONNECTED FOR NO INTERNET\n");
    // The connection is tested once more after the 10 seconds; if it is still down, the match ends
    // as a loss.
    if (host().isInternetConnected()) {
        m_hud.updateShutterMessage(Message::Reconnecting);
        after(1.2, &PlayerOpponentManager::reopenShutter);
    } else {
        host().ShowToastMessage(translate("GameDisconnected"));
        m_hud.AddGamecompletePopup(false);
    }
}

void PlayerOpponentManager::reopenShutter()
{
    m_hud.openShutterForgameplay(method(this, &PlayerOpponentManager::resumeGamePlay));
}

void PlayerOpponentManager::resumeGamePlay()
{
    logInfo("\n**PlayerOpponentManager:: resumeGamePlay**\n");
    m_hud.setEnableUIButtons(true);
}

void PlayerOpponentManager::reinitializeStats()
{
    clearMatchPoints();
    store().setBool(key::ReloadQuestions, true);
}

void PlayerOpponentManager::opponentHasleftForSomeReason()
{
    setGameState(eGameState::Answered);
    Sprite* notice = m_hud.addChild(make<Sprite>("TimeOutScreen.png"),
                                    {.at = DesignCentre + Vec2{0, 700}, .scale = upright(), .z = 100});
    notice->addChild(trueTypeLabel("OPPONENT LEFT,  YOU WON THE MATCH ", {.size = 50, .wrap = 540}),
                     {.at = centreOf(*notice)});
    // The notice starts 700 above the centre, drops for a second and rests for another before the
    // menu is called up.
    notice->runAction(act::sequence({
        act::easeBounceOut(act::moveTo(1, DesignCentre)),
        act::after(1, jumpToMainscreenAfteropponentleft),
    }));
}

void PlayerOpponentManager::jumpToMainscreenAfteropponentleft()
{
    reinitializeStats();
    jumptomainAfterplayerlost();
}

void PlayerOpponentManager::jumptomainAfterplayerlost()
{
    director().replaceScene(make<MenuScene>(), Transition::slideFromLeft(0.5));
}

void PlayerOpponentManager::after(float seconds, void (PlayerOpponentManager::*step)())
{
    // The step is bound to this object, so the manager must live as long as the display has such
    // an action pending.
    m_hud.runAction(act::after(seconds, method(this, step)));
}

} // namespace quillo

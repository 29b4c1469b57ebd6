#pragma once

#include "board/BoardDisplay.h"
#include "board/TimedModes.h"
#include "versus/PlayerOpponentManager.h"

namespace quillo {

class CoinCounter;
class MatchScoreboard;
class PopUpStage;
class ShutterAnimation;
class Tonts;
enum class eShutterOpponentMesg;
enum class Side;

enum class eAnsweredBy { Player, Opponent, TimeUp, OpponentWon, PlayerWon };

/// The display of one versus puzzle, and the rules of the match.
///
/// Both bars start at 50, and a point moves ten from one to the other. The player's point brings the next puzzle; the
/// opponent's does not. A bar at 100 wins the match; a third time-out, or giving up, loses it.
class MultiplayerHud final : public BoardDisplay {
public:
    /// Play starts a second later.
    MultiplayerHud();

    /// Also brings in this puzzle's opponent.
    void setGameLayer(GameLayer* board) override;
    void OnUpdateFrame(float dt) override;
    void OnTouchBegan(Vec2 point) override;
    void OnAnswerCompleted() override;
    /// Two back presses in a row give the match up; one closes its result.
    void onKeyReleased(Key key) override;

    // The match.

    /// Player and Opponent score a point. The other kinds call the puzzle off with a message, and move no bar.
    void answerCompleted(eAnsweredBy who);
    /// These two follow the storing of the new count.
    void addCrossOnTimeOver();
    void addCrossOnTimeOverOPPO();
    /// Resumes or stops play. A match that has ended stays stopped.
    void setEnableUIButtons(bool enable);
    /// Ends the match and shows its result, which pays the pot on a win. Only the first call counts.
    void AddGamecompletePopup(bool won);
    /// In play, calls the puzzle off in the opponent's favour; out of play, leaves for the main menu.
    void backToMainMenu();
    /// The stored counts of puzzles called off as OpponentWon and as PlayerWon, in this order.
    static int getTotalWinsOfPlayer();
    static int getTotalWinsOfOppo();

    // Taunts, and the messages on the shutter. Callbacks may be empty.

    void addOppoTonts(bool leaving);
    void closeShutterForgameplay(Callback onClosed, eShutterOpponentMesg message);
    void updateShutterMessage(eShutterOpponentMesg message);
    void openShutterForgameplay(Callback onOpened);
    /// Closes the shutter and goes on to the next puzzle.
    void closeShutter();
    /// Snaps the shutter shut after two seconds, opens it and starts play.
    void waitingAnimationForShutterOpen();

    /// Shows the stored balance.
    void UpdateCoins();
    /// A firework on the board, just above the point.
    void doParticleEffect(Vec2 point);

private:
    static constexpr int PuzzleSeconds = 20;

    void buildScreen();
    void addTonts();
    void TontsCallBack();
    void setTontButtonsEnable(bool enable);

    void startGame();
    void UpdateTimer();
    void timeOut();
    void setClock(float current, float total);
    void movePointTo(Side scorer);
    void answeredbyPlayer(float bar);
    void answeredbyOppo(float bar);
    void waitingAnimation(eShutterOpponentMesg message);
    static void setTotalWinsOfThePlayer();
    static void setTotalWinsOfTheOpponent();
    void playerAnswerdAndWon();
    void opponentAnsweredAndWon();
    void SessionCompleted();
    /// Adds this puzzle's time of play to the match's, once.
    void recordPuzzleTime();

    void popupcallBack();
    void UnLoadPopUp();

    std::unique_ptr<PlayerOpponentManager> m_pOpponent;
    ShutterAnimation* m_pShutter = nullptr;
    CoinCounter* m_pCoinCounter = nullptr;
    MatchScoreboard* m_pScoreboard = nullptr;
    MenuItem* m_pTauntButton = nullptr;
    Tonts* m_pTonts = nullptr;
    PopUpStage* m_pResultStage = nullptr;

    SecondTicker m_ticker;
    BackPressWindow m_backWindow;
    int m_iCountdown = PuzzleSeconds;
    float m_fCurrentTime = 0; ///< The session's clock, which a point tops up.
    float m_fTotalTime = 0;
    bool m_bStarted = false;
    bool m_bTauntListOpen = false;
    bool m_bMatchOver = false;
    bool m_bTimeRecorded = false;
};

} // namespace quillo

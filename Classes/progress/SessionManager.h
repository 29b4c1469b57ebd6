#pragma once

#include "progress/AnswerTimes.h"

#include <string>

namespace quillo {

enum CollectedItemType { COLLECTED_COINS = 1, COLLECTED_XP, COLLECTED_SCORE, COLLECTED_HINTS, COLLECTED_SPECIAL_LEVEL };

enum class TimeType { Played, Current, Total };

/// What the shutter's band shows.
enum eShutterMessageType { SHUTTER_TITLE, SHUTTER_MESSAGE, SHUTTER_OPPONENT };

enum class eShutterOpponentMesg {
    OpponentAnswered,
    TimeUp,
    OpponentWon,
    PlayerWon,
    CheckingInternet,
    OpponentDisconnected,
    WaitingOpponent,
    OpponentReconnected,
    Reconnecting,
};

/// A place in the cycle of ten game tips.
using eGameTips = int;

/// What a run carries from one puzzle's scene to the next, and the rotations of tips and patterns. Nothing is stored.
class SessionManager {
public:
    /// The seconds on a full clock.
    static constexpr float FullTime = 20;

    static SessionManager* getInstance();

    SessionManager();

    /// Starts a new run. The rotations and the shutter's text are kept.
    void ResetSession() { m_run = {}; }

    /// Coins, experience and hints are added; the score and the special level are set.
    void UpdateCollectedItem(CollectedItemType item, int value);
    /// The special level reads as 0.
    int getCollectedItemCount(CollectedItemType item) const;

    /// Adds to the played time, or sets one of the other two.
    void UpdateSessionTime(TimeType type, float seconds);
    float getSessionPlayedTime() const { return m_run.playedTime; }
    float getCurrentSessionTime() const { return m_run.currentTime; }
    float getTotalSessionTime() const { return m_run.totalTime; }

    /// Records the time of one answer.
    void UpdatePlayedTime(float seconds) { m_run.answers.record(seconds); }
    float getPlayedTime() const { return m_run.answers.total; }
    float getShortestPlayedTime() const { return m_run.answers.shortest; }
    float getLongestPlayedTime() const { return m_run.answers.longest; }

    /// A puzzle index from the next band of a hundred; after ten bands, from all thousand.
    int getRandomIndex();
    int getLevelPlayedCount() const { return m_run.levelsPlayed; }

    /// A challenge word has been solved.
    void countSolvedWord() { ++m_run.words; }
    int getSolvedWordCount() const { return m_run.words; }

    /// Whether the run's first puzzle has begun.
    bool IsSessionStart() const { return m_run.started; }
    void setSessionStart(bool started) { m_run.started = started; }
    /// Whether the run's one revive is still to be had.
    bool IsRevive() const { return m_run.reviveAllowed; }
    void setRevive(bool allowed) { m_run.reviveAllowed = allowed; }

    eShutterMessageType getShutterMessageType() const { return m_shutterMessageType; }
    /// Any kind but the versus message also puts the game's title back into me_ShutterWord.
    void setShutterMessageType(eShutterMessageType type);
    std::string getShutterMessage();
    void UpdateShutterMessageNumber();
    eShutterOpponentMesg getOpponentMesgType() const { return m_opponentMessage; }
    void setOpponentShutterMesg(eShutterOpponentMesg message) { m_opponentMessage = message; }
    /// Translates the versus message into me_ShutterWord and returns it.
    std::string getOpponentShutterMessage() const;
    /// For the end of the versus mode: no later curtain shows its last message.
    void forgetOpponentMessage();

    /// Moves on to the next tip and returns its text.
    std::string getGameTipsMessage();
    void UpdateGameTipsMessageNumber();
    /// Puts the current tip's text into me_GameTipsMessage.
    void TranslateGameTipsMessage() const;
    eGameTips getGameTipsNumber() const { return m_tip; }
    void setGameTips(eGameTips tip) { m_tip = tip; }

    std::string getPatternTextureName() const;
    void UpdatePatternNumber();

private:
    struct Run {
        int hints = 0;
        int experience = 0;
        int coins = 0;
        int score = 0;
        int specialLevel = 1;
        int levelsPlayed = 0;
        int words = 0;
        AnswerTimes answers;
        float currentTime = FullTime;
        float totalTime = FullTime;
        float playedTime = 0;
        bool started = false;
        bool reviveAllowed = true;
    };

    static SessionManager* m_PtrSessionManager;

    Run m_run;
    int m_pattern = 0;
    int m_shutterMessageNumber = 0;
    eShutterMessageType m_shutterMessageType = SHUTTER_MESSAGE;
    eShutterOpponentMesg m_opponentMessage = eShutterOpponentMesg::OpponentAnswered;
    eGameTips m_tip = 0;
};

/// Short for the instance.
inline SessionManager& session()
{
    return *SessionManager::getInstance();
}

} // namespace quillo

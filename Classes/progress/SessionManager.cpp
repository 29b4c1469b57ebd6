/*
 * Keeps the state of one run and the rotating texts and patterns shown around it. The run's values
 * sit in m_run, which a reset replaces as a whole, while the tip, pattern and shutter positions
 * live outside it and survive. Translated texts are not kept here but written to me_ShutterWord
 * and me_GameTipsMessage, so even const methods change what other code reads from those two.
 */
#include "progress/SessionManager.h"

#include "core/Globals.h"
#include "core/LanguageTranslator.h"
#include "core/Singleton.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <array>

namespace quillo {

namespace {

constexpr std::array Patterns{"Pattern_1.png", "Pattern_2.png", "Pattern_3.png", "Pattern_4.png",
                              "Pattern_5.png", "Pattern_6.png", "Pattern_7.png"};

// Repeated tags make some tips more frequent: GameTips1 fills three of the ten places, GameTips4
// and GameTips10 two each. Neighbouring places may hold the same tag, so moving on by one does not
// always change the text.
constexpr std::array TipTags{"GameTips1", "GameTips1", "GameTips4",  "GameTips4", "GameTips5",
                             "GameTips1", "GameTips7", "GameTips10", "GameTips9", "GameTips10"};

// In the order of eShutterOpponentMesg.
constexpr std::array OpponentMessageTags{
    "OpponentAnswered",     "TimeUp",          "OpponentWon",         "PlayerWon",   "CheckingInternet",
    "OpponentDisconnected", "WaitingOpponent", "OpponentReconnected", "Reconnecting"};

constexpr int ShutterMessageCount = 7;
constexpr int TipCount = TipTags.size();
constexpr int PatternCount = Patterns.size();

} // namespace

SessionManager* SessionManager::m_PtrSessionManager = nullptr;

SessionManager* SessionManager::getInstance()
{
    return instanceIn(m_PtrSessionManager);
}

SessionManager::SessionManager()
{
    setShutterMessageType(SHUTTER_MESSAGE);
    // Fills me_GameTipsMessage with tip 0 without moving on; the first getGameTipsMessage then
    // shows tip 1.
    TranslateGameTipsMessage();
}

void SessionManager::UpdateCollectedItem(CollectedItemType item, int value)
{
    switch (item) {
    case COLLECTED_COINS: m_run.coins += value; break;
    case COLLECTED_XP: m_run.experience += value; break;
    case COLLECTED_HINTS: m_run.hints += value; break;
    case COLLECTED_SCORE: m_run.score = value; break;
    case COLLECTED_SPECIAL_LEVEL: m_run.specialLevel = value; break;
    }
}

int SessionManager::getCollectedItemCount(CollectedItemType item) const
{
    switch (item) {
    case COLLECTED_COINS: return m_run.coins;
    case COLLECTED_XP: return m_run.experience;
    case COLLECTED_HINTS: return m_run.hints;
    case COLLECTED_SCORE: return m_run.score;
    case COLLECTED_SPECIAL_LEVEL: break;
    }
    return 0;
}

void SessionManager::UpdateSessionTime(TimeType type, float seconds)
{
    switch (type) {
    case TimeType::Played: m_run.playedTime += seconds; break;
    case TimeType::Current: m_run.currentTime = seconds; break;
    case TimeType::Total: m_run.totalTime = seconds; break;
    }
}

// A run starts in band 1, so the first call gives 0 to 99 and the tenth 900 to 999. That leaves
// the band at 11, where it stays, and later calls draw from 0 to 999. A band set to anything
// outside 1 to 11 gives index 0. The level is counted in every case.
int SessionManager::getRandomIndex()
{
    constexpr int Bands = 10;
    constexpr int BandWidth = 100;

    ++m_run.levelsPlayed;
    int& band = m_run.specialLevel;
    if (band >= 1 && band <= Bands)
        return (band++ - 1) * BandWidth + engine::chance::below(BandWidth);
    return band == Bands + 1 ? engine::chance::below(Bands * BandWidth) : 0;
}

void SessionManager::setShutterMessageType(eShutterMessageType type)
{
    m_shutterMessageType = type;
    if (type != SHUTTER_OPPONENT)
        me_ShutterWord = translate("Quillo");
}

std::string SessionManager::getShutterMessage()
{
    UpdateShutterMessageNumber();
    return me_ShutterWord;
}

void SessionManager::UpdateShutterMessageNumber()
{
    m_shutterMessageNumber = (m_shutterMessageNumber + 1) % ShutterMessageCount;
}

std::string SessionManager::getOpponentShutterMessage() const
{
    if (m_opponentMessage == eShutterOpponentMesg::WaitingOpponent)
        engine::logInfo("\nShutter Waiting For Opponent\n");
    if (m_opponentMessage == eShutterOpponentMesg::OpponentReconnected)
        engine::logInfo("\nShutter Opponent Reconnect\n");
    me_ShutterWord = translate(OpponentMessageTags[static_cast<std::size_t>(m_opponentMessage)]);
    return me_ShutterWord;
}

void SessionManager::forgetOpponentMessage()
{
    // Another kind of message is left alone. Going through the setter also puts the title back
    // over the last versus text.
    if (m_shutterMessageType == SHUTTER_OPPONENT)
        setShutterMessageType(SHUTTER_TITLE);
}

std::string SessionManager::getGameTipsMessage()
{
    UpdateGameTipsMessageNumber();
    TranslateGameTipsMessage();
    return me_GameTipsMessage;
}

void SessionManager::UpdateGameTipsMessageNumber()
{
    // Steps before the text is read, so a tip set to 9 is followed by tip 0, and one set to -1
    // makes tip 0 the next.
    m_tip = (m_tip + 1) % TipCount;
}

void SessionManager::TranslateGameTipsMessage() const
{
    // setGameTips takes any number; for one outside the table the previous text stays.
    if (m_tip >= 0 && m_tip < TipCount)
        me_GameTipsMessage = translate(TipTags[m_tip]);
}

std::string SessionManager::getPatternTextureName() const
{
    return Patterns[m_pattern];
}

void SessionManager::UpdatePatternNumber()
{
    // Goes from the last pattern, 6, back to 0. Reading the texture name does not move it on.
    m_pattern = (m_pattern + 1) % PatternCount;
}

} // namespace quillo

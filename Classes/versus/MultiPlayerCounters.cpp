/*
 * Decides by stored counters when something is due for the opponent, such as a taunt or a failed
 * matching. Each counter pairs a randomly drawn limit with a count: arm() draws the limit and
 * zeroes the count, advance() adds one, and isDue() compares the two. The taunt and not-found
 * queries advance and re-arm their own pairs, while the other pairs rely on separate calls for
 * that. The numbers live in the store and not in an object, so they carry over from puzzle to
 * puzzle.
 */
#include "engine/base/Random.h"
#include "engine/storage/Store.h"
#include "versus/MultiPlayer.h"

namespace quillo {

using namespace engine;

namespace {

/// A stored count that climbs towards a stored limit.
struct OpponentCounter {
    // The initialisers below go by field order. Both keys are plain strings, so swapping them
    // would still compile and would exchange limit and count.
    const char* limitKey = nullptr;
    const char* countKey = nullptr;
    int lowestLimit = 0;
    int highestLimit = 0;

    int limit() const { return store().getInt(limitKey); }
    int count() const { return store().getInt(countKey); }
    bool isDue() const { return count() >= limit(); }

    void arm() const
    {
        store().setInt(limitKey, chance::between(lowestLimit, highestLimit));
        store().setInt(countKey, 0);
        store().flush();
    }

    void advance() const
    {
        store().setInt(countKey, count() + 1);
        store().flush();
    }
};

// The wording of a key does not tell its role: for Taunt the key ending in "Condition" holds the
// count, for Leaving it holds the limit.
constexpr OpponentCounter Taunt{"opponentTonts", "opponentTontCondition", 10, 15};
constexpr OpponentCounter NotFound{"OpponentNotAvailable", "OpponentNotAvailableCount", 10, 15};
constexpr OpponentCounter Leaving{"OpponentLeavingCondition", "OpponentLeavingPlayed", 80, 90};
constexpr OpponentCounter TimeOver{"OpponentTimeOver", "OpponentTimeOverCond", 10, 20};
constexpr OpponentCounter Return{"OpponentReconnectionCondition", "OpponentReconnectionPlayed", 3, 6};
constexpr OpponentCounter WrongAnswer{"opponentPuzzleWrongCondition", "opponentPuzzlePlayedForWrong", 2, 6};

/// The matchings since the not-found pair fell due.
constexpr const char* NotFoundStreakKey = "OpponentNotAvailableCountCondition";

} // namespace

void MultiPlayer::initializeOpponentStats()
{
    initializeOpponentStatsForWrongAnswer();
    initializeStatsForOpponentLeaving();
    initializeStatsForOpponentReconnection();
    initializeOpponentNotAvailableStats();
    initializeOponentTonts();
    initializeLevelNumbers();
}

bool MultiPlayer::getWeatherOpponetTontsShown()
{
    // With a limit of 12, twelve calls return false and raise the count from 0 to 12; the
    // thirteenth returns true and arms a new limit.
    const bool taunts = Taunt.isDue();
    if (taunts)
        initializeOponentTonts();
    else
        setOpponentTontCount();
    return taunts;
}

void MultiPlayer::initializeOpponentNotAvailableStats()
{
    // Written first, so that the flush inside arm() covers it too.
    store().setInt(NotFoundStreakKey, 0);
    NotFound.arm();
}

bool MultiPlayer::getWeatherOpponetNotAvailable()
{
    if (!NotFound.isDue()) {
        setOpponentNotAvailabeCount();
        return false;
    }

    const int streak = store().getInt(NotFoundStreakKey) + 1;
    // Once due, the first call makes the streak 1, which exceeds no draw from 1 to 2, so the
    // matching fails. The second call makes it 2 and ends the run if the draw is 1; a third makes
    // it 3 and ends it for certain.
    if (streak > chance::between(1, 2)) {
        initializeOpponentNotAvailableStats();
        return false;
    }
    store().setInt(NotFoundStreakKey, streak);
    store().flush();
    return true;
}

// clang-format off
void MultiPlayer::initializeOponentTonts() { Taunt.arm(); }
void MultiPlayer::setOpponentTontCount() { Taunt.advance(); }

void MultiPlayer::setOpponentNotAvailabeCount() { NotFound.advance(); }

void MultiPlayer::initializeStatsForOpponentLeaving() { Leaving.arm(); }
void MultiPlayer::SetPuzzleNumbersForOpponentLeaving() { Leaving.advance(); }
int MultiPlayer::getPuzzleNumbersForOpponentLeaving() const { return Leaving.limit(); }
int MultiPlayer::getPuzzleNumbersForOpponentPlayedForLeaving() const { return Leaving.count(); }

void MultiPlayer::initializeOpponentStatsForTimeOver() { TimeOver.arm(); }
void MultiPlayer::setOpponentTimeOverCondition() { TimeOver.advance(); }
// Only reads: once due, it stays due until the pair is armed again.
bool MultiPlayer::isOpponentTimeOver() const { return TimeOver.isDue(); }

void MultiPlayer::initializeStatsForOpponentReconnection() { Return.arm(); }
void MultiPlayer::SetPuzzleNumbersForOpponentReconnectionOppnonentPlayed() { Return.advance(); }
int MultiPlayer::getPuzzleNumbersForOpponentReconnection() const { return Return.limit(); }
int MultiPlayer::getPuzzleNumbersForOpponentReconnectionOpponentPlayed() const { return Return.count(); }

void MultiPlayer::initializeOpponentStatsForWrongAnswer() { WrongAnswer.arm(); }
void MultiPlayer::setPuzzleNumbersForOppoPlayedRight() { WrongAnswer.advance(); }
int MultiPlayer::getPuzzleNumbersForOppoForWrondCondition() const { return WrongAnswer.limit(); }
int MultiPlayer::getPuzzleNumbersForOppoPlayedRight() const { return WrongAnswer.count(); }
// clang-format on

} // namespace quillo

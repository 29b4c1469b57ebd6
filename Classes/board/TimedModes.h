#pragma once

// What the two modes that are played against the life gauge, challenge and versus, have alike.

#include "board/SecondTicker.h"

#include <string>

namespace quillo {

/// The two seconds of play after a back press, in which a second press quits.
class BackPressWindow {
public:
    bool isOpen() const { return m_secondsLeft > 0; }
    void setOpen(bool open) { m_secondsLeft = open ? Seconds : 0; }
    void advance(float dt) { m_secondsLeft = dt < m_secondsLeft ? m_secondsLeft - dt : 0; }

private:
    static constexpr float Seconds = 2;

    float m_secondsLeft = 0;
};

/// The whole seconds in a time added up from steps, which may fall a hair short of a second.
int wholeSeconds(float seconds);
/// "mm:ss" of the whole seconds; the minutes wrap at 60.
std::string getStringForValue(float seconds);

/// Adds one puzzle's time of play to its run: to the session's played time and its answer times.
void recordTimePlayed(float seconds);

enum class ClockSoundType { Normal, Fast };

/// Stops every sound and starts the ticking anew. Does nothing while the sound setting is off.
void PlayTickSound(ClockSoundType type);

/// Has the next challenge run find its own longest and shortest puzzle.
void resetPuzzleTimes();

/// Counts one more finished session, challenge or versus, for the caller to flush with whatever else ends it.
void countSession();
/// What a result pop-up does first: has the next gauge start afresh, and counts the session towards the main menu's
/// advertisements. The caller flushes.
void closeSession();

} // namespace quillo

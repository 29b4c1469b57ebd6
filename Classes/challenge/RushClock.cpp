/*
 * Counts a run's time down by whole seconds and shows it as text and a ring. The constructor takes
 * the remaining and the total time from the session. Ticks change only the copy held here;
 * addBonus and extend write it back, which is how the time reaches the next puzzle's clock.
 */
#include "challenge/RushClock.h"

#include "board/TimedModes.h"
#include "core/ui/Labels.h"
#include "engine/scene/ProgressTimer.h"
#include "progress/SessionManager.h"

#include <algorithm>
#include <cmath>

namespace quillo {

namespace {

constexpr const char* RingImage = "TimerProgressFill.png";
// One tag for the ring's move and both colour loops, by which halt stops them.
constexpr int DialAction = 1;
constexpr float AlertSeconds = 2;

void doAlertAnimation(Sprite& sprite, float seconds, Color first, Color second)
{
    sprite.runAction(act::repeatForever(act::sequence({act::tintTo(seconds, first), act::tintTo(seconds, second)})),
                     DialAction);
}

void doStopAlertAnimation(Sprite& sprite, Color color)
{
    sprite.stopActionsByTag(DialAction);
    sprite.setColor(color);
}

} // namespace

RushClock::RushClock() : m_remaining(session().getCurrentSessionTime()), m_total(session().getTotalSessionTime())
{
    m_back = addChild(make<Sprite>("TimerBg.png"), {.tint = colors::Green, .opacity = 0});
    m_text = addChild(trueTypeLabel("", {.size = 40}), {.tint = palette::DarkGreen, .opacity = 0});
    m_fill = addChild(make<Sprite>(RingImage), {.opacity = 0});
    m_ring = addChild(make<ProgressTimer>(RingImage), {.tint = colors::Gray, .opacity = 0});
    m_ring->setPercentage(elapsedPercentage());
    UpdateTimer();
}

void RushClock::tick()
{
    m_remaining -= 1;
    moveRing(1);
    // hasAction keeps the loops from being started again with each tick below the limit.
    if (m_remaining <= AlertSeconds && !m_fill->hasAction(DialAction)) {
        m_text->setColor(colors::White);
        doAlertAnimation(*m_fill, 0.125, colors::Red, colors::White);
        doAlertAnimation(*m_back, 0.25, colors::Red, {255, 127, 0});
    }
    UpdateTimer();
}

void RushClock::addBonus(float seconds)
{
    m_remaining = std::min(m_remaining + seconds, SessionManager::FullTime);
    m_total = std::min(m_total + seconds, SessionManager::FullTime);
    saveToSession();
}

void RushClock::extend(float seconds)
{
    m_remaining += seconds;
    m_total += seconds;
    saveToSession();
    // The elapsed part stays the same while the total grows, so the ring goes back: 50 of 60
    // seconds is 83 percent, 50 of 80 is 62.5.
    moveRing(0.25);
    UpdateTimer();
}

void RushClock::halt()
{
    m_ring->stopActionsByTag(DialAction);
    m_text->setColor(palette::DarkGreen);
    doStopAlertAnimation(*m_fill, colors::White);
    doStopAlertAnimation(*m_back, colors::Green);
}

float RushClock::elapsedPercentage() const
{
    // With 45 of 60 seconds left this gives 25. The total must not be 0.
    return 100 / m_total * std::trunc(m_total - m_remaining);
}

void RushClock::moveRing(float seconds)
{
    m_ring->runAction(act::easeSineInOut(act::progressTo(seconds, elapsedPercentage())), DialAction);
}

void RushClock::UpdateTimer()
{
    m_text->setString(getStringForValue(m_remaining));
}

void RushClock::saveToSession() const
{
    session().UpdateSessionTime(TimeType::Current, m_remaining);
    session().UpdateSessionTime(TimeType::Total, m_total);
}

} // namespace quillo

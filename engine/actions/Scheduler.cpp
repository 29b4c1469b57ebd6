/*
 * Keeps the running actions and per-frame selectors and moves them on by the time of each step,
 * actions first. A run is started, sought and at last finished in advance(), which also sets
 * m_current; through it the composites learn, in the middle of a step, that a callback has stopped
 * the run.
 */
#include "engine/actions/Scheduler.h"

#include "engine/actions/Timing.h"
#include "engine/scene/CallbackScope.h"

namespace engine {

void Scheduler::run(Node& target, Action action, int tag)
{
    m_runs.add(target, std::move(action), tag);
}

void Scheduler::stop(const Node& target, std::optional<int> tag)
{
    for (const Ref<Run>& run : m_runs.all()) {
        // Only the state changes here, so a run may be stopped from within its own step;
        // isActionLive() then tells its parts.
        if (run->owner == &target && run->isActive() && (!tag || run->tag == *tag))
            run->state = Duty::State::Stopped;
    }
}

bool Scheduler::isRunning(const Node& target, int tag) const
{
    return std::ranges::any_of(
        m_runs.all(), [&](const Ref<Run>& run) { return run->owner == &target && run->isActive() && run->tag == tag; });
}

bool Scheduler::hasDueActions() const
{
    return std::ranges::any_of(m_runs.all(), &Duty::isDue);
}

void Scheduler::schedule(Node& owner, std::function<void(float)> selector)
{
    if (selector)
        m_selectors.add(owner, std::move(selector));
}

void Scheduler::step(float dt)
{
    const std::vector<Ref<Run>> runs = m_runs.due();
    const std::vector<Ref<Selector>> selectors = m_selectors.due();
    for (const Ref<Run>& run : runs) {
        // A callback earlier in this step may have stopped this run.
        if (run->isDue())
            advance(*run, dt);
    }
    for (const Ref<Selector>& selector : selectors) {
        if (selector->isDue()) {
            const CallbackScope scope(*selector->owner);
            selector->function(dt);
        }
    }
}

void Scheduler::advance(Run& run, float dt)
{
    Node& target = *run.owner;
    const CallbackScope scope(target);
    m_current = &run;
    // Zero elapsed time marks a run that has not begun, so a step must be longer than zero.
    if (run.elapsed == 0)
        run.action->start(target);
    run.elapsed += dt;
    // An action of zero length ends here in its first step, without a seek().
    if (hasReached(run.elapsed, run.action->duration())) {
        run.action->finish(target);
        run.state = Duty::State::Stopped;
    } else {
        run.action->seek(target, run.elapsed);
    }
    m_current = nullptr;
}

bool Scheduler::isActionLive() const
{
    return !m_current || m_current->isActive();
}

bool Scheduler::allowsInstantStep() const
{
    return !m_current || m_current->state != Duty::State::Stopped;
}

void Scheduler::forget(const Node& owner)
{
    m_runs.orphan(owner);
    m_selectors.orphan(owner);
}

void Scheduler::prune()
{
    m_runs.prune();
    m_selectors.prune();
}

void Scheduler::clear()
{
    m_runs.clear();
    m_selectors.clear();
}

} // namespace engine

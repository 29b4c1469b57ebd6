/*
 * Builds actions out of other actions. Each child is wrapped in a Part, which starts it late and
 * asks the Scheduler whether it may still act. A composite's start() only rewinds its parts;
 * seek() then turns the time of the whole into the time of a part, and finish() runs whatever is
 * left. So a child reads its start value when its turn comes, after the steps before it have
 * ended.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Timing.h"
#include "engine/scene/Stage.h"

#include <limits>

namespace engine::act {

namespace {

constexpr double Forever = std::numeric_limits<double>::infinity();

/// One of the actions that a composite is made of. It starts when it is first needed, ends once, and does nothing after
/// a call has stopped the whole.
class Part {
public:
    // Reads the duration from the stored action, as the parameter has been moved from by then;
    // this needs m_action to be declared first. The action must not be empty.
    explicit Part(Action action) : m_action(std::move(action)), m_duration(m_action->duration()) {}

    double duration() const { return m_duration; }
    bool isFinished() const { return m_phase == Phase::Finished; }
    void rewind() { m_phase = Phase::Waiting; }

    void seek(Node& target, double time)
    {
        if (prepare(target))
            m_action->seek(target, time);
    }

    void finish(Node& target)
    {
        if (!prepare(target))
            return;
        m_phase = Phase::Finished;
        m_action->finish(target);
    }

private:
    enum class Phase { Waiting, Started, Finished };

    bool prepare(Node& target)
    {
        const Scheduler& scheduler = stage().scheduler;
        // A timed part needs a live run, an instant one only a run that was not stopped. Hence a
        // call placed after removeSelf() still fires, while a move there never starts.
        if (isFinished() || !(m_duration > 0 ? scheduler.isActionLive() : scheduler.allowsInstantStep()))
            return false;
        if (std::exchange(m_phase, Phase::Started) == Phase::Waiting)
            m_action->start(target);
        return true;
    }

    Action m_action;
    double m_duration = 0;
    Phase m_phase = Phase::Waiting;
};

class Group : public ActionBody {
public:
    double duration() const final { return m_duration; }

    void start(Node&) final
    {
        for (Part& part : m_parts)
            part.rewind();
    }

protected:
    explicit Group(std::vector<Action> actions)
    {
        for (Action& action : actions) {
            // Part reads the duration through the action, so empty ones, such as repeat() gives
            // for zero times, are left out.
            if (action)
                m_parts.emplace_back(std::move(action));
        }
    }

    std::vector<Part> m_parts;
    double m_duration = 0;
};

// In the three composites, seek() never ends the part that ends the whole: an ease may overshoot the end and come back.

class Sequence final : public Group {
public:
    explicit Sequence(std::vector<Action> steps) : Group(std::move(steps))
    {
        for (const Part& step : m_parts)
            m_duration += step.duration();
    }

    std::unique_ptr<ActionBody> clone() const override { return std::make_unique<Sequence>(*this); }

    void seek(Node& target, double time) override
    {
        double begin = 0;
        for (Part& step : m_parts) {
            const double end = begin + step.duration();
            // With steps of 0.5, 0 and 0.25 s, time 0.6 ends the first two and seeks the third to
            // 0.1. Ends are summed in the same order as m_duration, so the last one equals it
            // exactly and is left to finish().
            if (end < m_duration && (step.duration() == 0 || hasReached(time, end)))
                step.finish(target);
            if (!step.isFinished()) {
                // A step that begins at zero gets the raw time, so a negative one from an ease
                // passes through; later steps cannot go back before their own start.
                step.seek(target, begin == 0 ? time : std::max(time - begin, 0.0));
                return;
            }
            begin = end;
        }
    }

    void finish(Node& target) override
    {
        for (Part& step : m_parts) {
            step.finish(target);
            // Once a step is refused, the steps after it are not reached either.
            if (!step.isFinished())
                return;
        }
    }
};

class Spawn final : public Group {
public:
    explicit Spawn(std::vector<Action> parts) : Group(std::move(parts))
    {
        for (const Part& part : m_parts)
            m_duration = std::max(m_duration, part.duration());
    }

    std::unique_ptr<ActionBody> clone() const override { return std::make_unique<Spawn>(*this); }

    void seek(Node& target, double time) override
    {
        for (Part& part : m_parts) {
            if (part.duration() == 0 || (part.duration() < m_duration && hasReached(time, part.duration())))
                part.finish(target);
            else
                part.seek(target, time);
        }
    }

    void finish(Node& target) override
    {
        for (Part& part : m_parts)
            part.finish(target);
    }
};

class Repeat final : public ActionBody {
public:
    Repeat(Action action, double rounds) : m_part(std::move(action)), m_rounds(rounds) {}

    std::unique_ptr<ActionBody> clone() const override { return std::make_unique<Repeat>(*this); }
    // Infinity times a zero duration would be NaN, so the endless case is told apart first.
    double duration() const override { return m_rounds == Forever ? Forever : m_rounds * m_part.duration(); }

    void start(Node&) override
    {
        m_part.rewind();
        m_roundsDone = 0;
        m_roundBegin = 0;
    }

    void seek(Node& target, double time) override
    {
        // An instant step repeated for ever runs once a frame.
        if (m_part.duration() == 0) {
            finishRound(target);
            return;
        }
        // Several short rounds may end in one step: with rounds of 0.01 s, a time of 1/60 s ends
        // one and leaves about 0.0067 s for the next.
        while (m_roundsDone + 1 < m_rounds && hasReached(time, m_roundBegin + m_part.duration())) {
            if (!finishRound(target))
                return;
        }
        m_part.seek(target, m_roundsDone == 0 ? time : std::max(time - m_roundBegin, 0.0));
    }

    void finish(Node& target) override
    {
        while (m_roundsDone < m_rounds && finishRound(target)) {
        }
    }

private:
    /// False if no further round may begin.
    bool finishRound(Node& target)
    {
        m_part.finish(target);
        // Makes the next seek() or finish() start the part afresh, so a moveBy() goes on from
        // where the last round ended.
        m_part.rewind();
        ++m_roundsDone;
        m_roundBegin += m_part.duration();
        return stage().scheduler.isActionLive();
    }

    Part m_part;
    double m_rounds = 0;
    double m_roundsDone = 0;
    double m_roundBegin = 0;
};

} // namespace

Action sequence(std::vector<Action> steps)
{
    return Action(std::make_unique<Sequence>(std::move(steps)));
}

Action spawn(std::vector<Action> parts)
{
    return Action(std::make_unique<Spawn>(std::move(parts)));
}

Action repeat(Action action, int times)
{
    return action && times > 0 ? Action(std::make_unique<Repeat>(std::move(action), times)) : Action();
}

Action repeatForever(Action action)
{
    return action ? Action(std::make_unique<Repeat>(std::move(action), Forever)) : Action();
}

} // namespace engine::act

#pragma once

#include "engine/scene/Roster.h"

#include <optional>

namespace engine {

/// Hands each step's time to the actions and per-frame selectors of the nodes that are running.
class Scheduler {
public:
    void run(Node& target, Action action, int tag);
    /// Without a tag, stops all of the node's actions.
    void stop(const Node& target, std::optional<int> tag);
    bool isRunning(const Node& target, int tag) const;
    /// Whether an action would be stepped.
    bool hasDueActions() const;
    void schedule(Node& owner, std::function<void(float)> selector);

    /// Whatever is started during a step gets its first time in the next.
    void step(float dt);

    /// Whether the action that is being stepped goes on. One of its own calls may have stopped it or removed its node.
    bool isActionLive() const;
    /// Whether that action may run an instant step, which it still does after its node was removed.
    bool allowsInstantStep() const;

    void forget(const Node& owner);
    void prune();
    void clear();

private:
    struct Run : Duty {
        Run(Node& target, Action what, int runTag) : Duty(target), action(std::move(what)), tag(runTag) {}

        Action action;
        int tag = Node::NoTag;
        double elapsed = 0;
    };

    struct Selector : Duty {
        Selector(Node& node, std::function<void(float)> call) : Duty(node), function(std::move(call)) {}

        std::function<void(float)> function;
    };

    void advance(Run& run, float dt);

    Roster<Run> m_runs;
    Roster<Selector> m_selectors;
    const Run* m_current = nullptr;
};

} // namespace engine

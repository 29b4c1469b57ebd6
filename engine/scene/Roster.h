#pragma once

#include "engine/scene/Node.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

/// Something that the engine does on a node's behalf, such as an action or a listener.
struct Duty : RefCounted {
    enum class State {
        Active,
        Stopped,
        Orphaned, ///< Its node was removed or freed.
    };

    explicit Duty(Node& node) : owner(&node) {}

    bool isActive() const { return state == State::Active; }
    bool isDue() const { return isActive() && owner->isRunning(); }

    Node* owner = nullptr; ///< May dangle once the duty is no longer active.
    State state = State::Active;
};

/// Duties in the order they were given. Ending one only marks it, so that it may end from inside its own callback.
template <std::derived_from<Duty> T>
class Roster {
public:
    template <class... Args>
    Ref<T> add(Node& owner, Args&&... args)
    {
        return m_duties.emplace_back(make<T>(owner, std::forward<Args>(args)...));
    }

    const std::vector<Ref<T>>& all() const { return m_duties; }

    /// A copy to walk while callbacks change the roster; ask each entry again when its turn comes.
    std::vector<Ref<T>> due() const
    {
        std::vector<Ref<T>> duties;
        duties.reserve(m_duties.size());
        std::ranges::copy_if(m_duties, std::back_inserter(duties), &Duty::isDue);
        return duties;
    }

    void orphan(const Node& owner)
    {
        for (const Ref<T>& duty : m_duties) {
            if (duty->owner == &owner)
                duty->state = Duty::State::Orphaned;
        }
    }

    /// Frees the duties that have ended.
    void prune()
    {
        if (std::ranges::all_of(m_duties, &Duty::isActive))
            return;
        // A callback may hold the last handle to a node, whose destructor comes back here: the roster is whole by then.
        const std::vector<Ref<T>> before = std::exchange(m_duties, {});
        std::ranges::copy_if(before, std::back_inserter(m_duties), &Duty::isActive);
    }

    void clear()
    {
        while (!m_duties.empty())
            std::exchange(m_duties, {});
    }

private:
    std::vector<Ref<T>> m_duties;
};

} // namespace engine

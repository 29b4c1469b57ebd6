/*
 * Keeps event listeners in one roster, where each entry ties an owning node to an event name and a
 * handler; dispatching picks entries by name, and the roster does the bookkeeping.
 */
#pragma once

#include "engine/scene/Roster.h"

#include <string>

namespace engine {

/// Who listens for which custom event; see Node::listen() and dispatchEvent().
class EventBus {
public:
    void listen(Node& owner, std::string_view name, Callback handler);
    void dispatch(std::string_view name);

    void forget(const Node& owner) { m_listeners.orphan(owner); }
    void prune() { m_listeners.prune(); }
    void clear() { m_listeners.clear(); }

private:
    struct Listener : Duty {
        Listener(Node& node, std::string_view event, Callback function)
            : Duty(node), name(event), handler(std::move(function))
        {}

        // A copy, so the caller's text need not outlive listen().
        std::string name;
        Callback handler;
    };

    Roster<Listener> m_listeners;
};

} // namespace engine

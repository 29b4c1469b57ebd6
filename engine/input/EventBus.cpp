/*
 * Runs the handlers listening for a name on the current stage, before the dispatch returns.
 */
#include "engine/input/EventBus.h"

#include "engine/input/Events.h"
#include "engine/scene/CallbackScope.h"
#include "engine/scene/Stage.h"

namespace engine {

void EventBus::listen(Node& owner, std::string_view name, Callback handler)
{
    // Calling an empty std::function throws, so an empty handler is never listed.
    if (handler)
        m_listeners.add(owner, name, std::move(handler));
}

void EventBus::dispatch(std::string_view name)
{
    // This local list holds handles, so its listeners outlive changes that handlers make to the
    // roster.
    std::vector<Ref<Listener>> listeners = m_listeners.due();
    std::erase_if(listeners, [name](const Ref<Listener>& listener) { return listener->name != name; });
    for (const Ref<Listener>& listener : listeners) {
        // Asked just before each call, since an earlier handler may have changed the answer.
        if (listener->isDue()) {
            const CallbackScope scope(*listener->owner);
            listener->handler();
        }
    }
}

void dispatchEvent(std::string_view name)
{
    // Without a current stage the event is dropped, not queued.
    if (Stage* current = Stage::current())
        current->events.dispatch(name);
}

} // namespace engine

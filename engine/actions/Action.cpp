/*
 * Lets an action be copied as a value by cloning its body, and turns a tween's seconds into
 * progress.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void ActionBody::finish(Node& target)
{
    seek(target, duration());
}

Tween::Tween(float seconds) : m_duration(std::max(0.0F, seconds)) {}

double Tween::duration() const
{
    return m_duration;
}

void Tween::seek(Node& target, double time)
{
    // A tween of no length has nothing to divide by, so it shows its end at any time.
    step(target, m_duration > 0 ? static_cast<float>(time / m_duration) : 1);
}

Action::Action(std::unique_ptr<ActionBody> body) : m_body(std::move(body)) {}

Action::Action(const Action& other) : m_body(other ? other->clone() : nullptr) {}

Action& Action::operator=(Action other) noexcept
{
    m_body.swap(other.m_body);
    return *this;
}

} // namespace engine

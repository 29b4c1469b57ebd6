#pragma once

#include <concepts>
#include <functional>

namespace engine {

using Callback = std::function<void()>;

/// Binds a member function as a handler of any kind: `method(this, &Hud::OnHintButtonPressed)`.
/// A member without parameters ignores whatever the handler is called with.
template <class Object, class Class, class... Params>
requires std::derived_from<Object, Class>
auto method(Object* object, void (Class::*member)(Params...))
{
    if constexpr (sizeof...(Params) == 0)
        return [object, member](auto&&...) { (object->*member)(); };
    else
        return [object, member](Params... params) { (object->*member)(params...); };
}

} // namespace engine

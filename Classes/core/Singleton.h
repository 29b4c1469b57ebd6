#pragma once

#include <functional>

namespace quillo {

void onReleaseSingletons(std::function<void()> release);

/// Forgets every singleton, newest first. The game never does; it lets a test launch twice in one process.
void releaseSingletons();

/// The object in `slot`, created on first use. Its constructor must not ask for the instance again.
template <class T>
T* instanceIn(T*& slot)
{
    if (!slot) {
        slot = new T;
        onReleaseSingletons([&slot] {
            delete slot;
            slot = nullptr;
        });
    }
    return slot;
}

} // namespace quillo

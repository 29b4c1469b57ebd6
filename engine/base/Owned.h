#pragma once

#include <memory>

namespace engine {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library: `Owned<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

} // namespace engine

#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <concepts>
#include <optional>

namespace engine {

/// An optional that is written like the value itself: `.at = {384, 512}`.
template <class T>
struct Maybe : std::optional<T> {
    constexpr Maybe() = default;

    template <class First, class... Rest>
    requires std::constructible_from<T, First, Rest...>
    constexpr Maybe(First first, Rest... rest) : std::optional<T>(T(first, rest...)) {}
};

/// Where and how a node sits in its parent, as one row of a layout. What is left out stays as it is.
///
///     addChild(make<Sprite>("cart.png"), {.at = {250, 893}, .anchor = {0.5, 0}, .z = 1});
struct Placement {
    Maybe<Vec2> at = {};
    Maybe<Vec2> anchor = {};
    Maybe<Scale> scale = {};
    Maybe<float> rotation = {};
    Maybe<Color> tint = {};
    Maybe<int> opacity = {};
    Maybe<bool> visible = {};
    Maybe<int> z = {};
    Maybe<int> tag = {};
};

} // namespace engine

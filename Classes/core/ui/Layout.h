#pragma once

#include "core/Prelude.h"

namespace quillo {

inline constexpr Size DesignSize{768, 1024};
inline constexpr Vec2 DesignCentre = DesignSize.centre();

/// Where a design height is drawn: its distance from the top edge is scaled, so a layout keeps its proportions.
float getRespectiveHeight(float y);
/// The design point (x, y) with its height mapped by getRespectiveHeight().
Vec2 fromTop(float x, float y);
/// Scales a design height about the middle of the screen.
float getRespectiveHeightWithScaleFactor(float y, float factor);

/// `scale`, corrected so that the node keeps its proportions on a frame that is not 3:4.
Scale upright(Scale scale = 1);

/// A point on a circle; the angle runs anticlockwise from the right.
Vec2 getRotatedPosition(Vec2 centre, float radius, float degrees);

/// The middle of a node in its own space, which is where a centred child goes.
Vec2 centreOf(const Node& node);

/// Anchors that put an edge of a node, and not its centre, on its position.
namespace edge {
inline constexpr Vec2 Left{0, 0.5};
inline constexpr Vec2 Right{1, 0.5};
inline constexpr Vec2 Bottom{0.5, 0};
inline constexpr Vec2 Top{0.5, 1};
} // namespace edge

} // namespace quillo

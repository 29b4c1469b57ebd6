/*
 * Maps points of the 768 x 1024 design to the frame by pure arithmetic, with me_fScaleY as the
 * only outside state read.
 */
#include "core/ui/Layout.h"

#include "core/Globals.h"

#include <cmath>

namespace quillo {

float getRespectiveHeight(float y)
{
    // With me_fScaleY at 0.75, a height of 968 is 56 below the top and lands at 1024 - 42 = 982.
    return DesignSize.height - (DesignSize.height - y) * me_fScaleY;
}

Vec2 fromTop(float x, float y)
{
    return {x, getRespectiveHeight(y)};
}

float getRespectiveHeightWithScaleFactor(float y, float factor)
{
    return DesignCentre.y - (DesignCentre.y - y) * factor;
}

Scale upright(Scale scale)
{
    return {scale.x, scale.y * me_fScaleY};
}

Vec2 getRotatedPosition(Vec2 centre, float radius, float degrees)
{
    const float radians = degrees * 0.017453292F;
    return centre + Vec2{std::cos(radians), std::sin(radians)} * radius;
}

Vec2 centreOf(const Node& node)
{
    return node.getContentSize().centre();
}

} // namespace quillo

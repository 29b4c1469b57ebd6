/*
 * Gives the overlays their two parts, a shade and a message, each added as a child in its place.
 */
#include "board/Tutorial.h"

#include "core/ui/Kit.h"

namespace quillo {

Sprite* Tutorial::addShade(float bottom, float top)
{
    // The panel is sized in units of SquareSide and stands on its bottom edge.
    return addChild(makePanel(palette::Dim, {DesignSize.width / SquareSide, (top - bottom) / SquareSide}),
                    {.at = {DesignCentre.x, bottom}, .anchor = edge::Bottom, .opacity = ShadeOpacity});
}

Label* Tutorial::addMessage(std::string_view tag)
{
    return addChild(systemLabel(translate(tag), {.size = 40, .fit = {720, 0}}),
                    {.at = DesignCentre, .scale = upright()});
}

} // namespace quillo

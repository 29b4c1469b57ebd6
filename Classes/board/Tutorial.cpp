#include "board/Tutorial.h"

#include "core/ui/Kit.h"

namespace quillo {

Sprite* Tutorial::addShade(float y, float scaleY)
{
    return addChild(makePanel(palette::Dim, {12, scaleY}), {.at = {DesignCentre.x, y}, .opacity = ShadeOpacity});
}

Label* Tutorial::addMessage(std::string_view tag)
{
    return addChild(systemLabel(translate(tag), {.size = 40, .fit = {720, 0}}),
                    {.at = DesignCentre, .scale = upright()});
}

} // namespace quillo

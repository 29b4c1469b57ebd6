#include "core/ui/Panels.h"

#include "core/Globals.h"
#include "core/ui/Images.h"
#include "core/ui/Layout.h"
#include "core/ui/Palette.h"
#include "engine/scene/ColorLayer.h"

namespace quillo {

Ref<Sprite> makePanel(Color tint, Scale scale)
{
    auto panel = make<Sprite>(image::Square);
    panel->place({.scale = scale, .tint = tint});
    return panel;
}

Ref<Sprite> makeBand(Scale scale)
{
    auto band = makePanel(colors::Black, scale);
    band->setOpacity(51);
    return band;
}

Ref<Node> makeBackground(Color top, Color bottom, std::string_view patternImage)
{
    constexpr float TileSide = 128;
    const float tileHeight = TileSide * me_fScaleY;

    auto background = make<GradientLayer>(top, bottom);
    for (int row = 0; row * tileHeight < DesignSize.height; ++row) {
        for (int column = 0; column * TileSide < DesignSize.width; ++column) {
            background->addChild(make<Sprite>(patternImage),
                                 {.at = {(column + 0.5) * TileSide, (row + 0.5) * tileHeight},
                                  .scale = upright(),
                                  .tint = colors::Black,
                                  .opacity = 76});
        }
    }
    return background;
}

Ref<Sprite> makeTopBar()
{
    auto bar = makePanel(palette::TopBar, upright({12, 2.25}));
    bar->setPosition(fromTop(DesignCentre.x, 968));
    return bar;
}

} // namespace quillo

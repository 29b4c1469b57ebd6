/*
 * Builds the grounds that screens and pop-ups stand on, in two ways. Flat ones are the plain white
 * square, tinted and stretched; rounded ones are RoundedShapes, given a size and a centre anchor
 * first and then filled with plates in that same space. Callers place and own what they get, and
 * only the top bar comes already positioned.
 */
#include "core/ui/Panels.h"

#include "core/Globals.h"
#include "core/ui/Images.h"
#include "core/ui/Layout.h"
#include "core/ui/Palette.h"
#include "core/ui/RoundedShapes.h"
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

namespace {

Ref<RoundedShapes> makeShapes(Size size)
{
    auto shapes = make<RoundedShapes>();
    shapes->setContentSize(size);
    shapes->setAnchorPoint({0.5, 0.5});
    return shapes;
}

} // namespace

Ref<Node> makePopUpPanel(Size size)
{
    constexpr float Rim = frame::Rim;
    auto panel = makeShapes(size);
    // The rim's radius grows with its offset, 20 + 5 = 25, which keeps the edge equally wide round
    // the corners. It is added first because later plates cover earlier ones. A 400 x 300 panel
    // gets a 410 x 310 rim starting at (-5, -5).
    panel->addPlate({{-Rim, -Rim}, {size.width + 2 * Rim, size.height + 2 * Rim}}, frame::Corner + Rim,
                    palette::PanelRim);
    panel->addPlate({{}, size}, frame::Corner, palette::Panel);
    return panel;
}

Ref<Node> makeHeaderBand(float width)
{
    const Size size{width, frame::HeaderHeight};
    auto band = makeShapes(size);
    // Square below, where it meets the panel.
    band->addPlate({{}, size}, frame::Corner, palette::Header, false);
    return band;
}

Ref<Node> makeRoundedPanel(Size size, Color color, float corner)
{
    auto panel = makeShapes(size);
    panel->addPlate({{}, size}, corner, color);
    return panel;
}

Ref<Node> makeRoundedBand(Size size, int opacity)
{
    // White under a black tint, so that it can blink in any colour. One shape, which needs no layer of its own to be
    // translucent.
    auto band = makeShapes(size);
    band->addShape({{}, size}, frame::RowCorner, colors::White);
    band->place({.tint = colors::Black, .opacity = opacity});
    return band;
}

Ref<Node> makeBackground(Color top, Color bottom, std::string_view patternImage)
{
    constexpr float TileSide = 128;
    // Must be above zero, or the row loop below would never end. At a me_fScaleY of 0.75 a tile is
    // 96 high, and 11 rows of 6 columns cover the 1024 x 768 area, the last row running past the
    // top.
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
    // 12 x 64 spans the design width of 768, and 2.25 x 64 = 144 is the height before correction.
    // Centred 56 below the top edge, the bar reaches 16 past it, so no gap shows there.
    auto bar = makePanel(palette::TopBar, upright({12, 2.25}));
    bar->setPosition(fromTop(DesignCentre.x, 968));
    return bar;
}

} // namespace quillo

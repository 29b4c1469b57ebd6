/*
 * Records a frame as a flat list of commands, where a begin and its end enclose a layer and may
 * nest. Calls must pair up, as nothing here checks it.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool isVisible(const Fill& fill)
{
    // A map without area could not be inverted for painting. isnormal() turns away zero, infinity
    // and NaN alike; an outline is exempt from the test of the rectangle.
    const Transform& map = fill.toWorld;
    const bool hasArea = std::isnormal(map.a * map.d - map.b * map.c) && std::isfinite(map.tx + map.ty) &&
                         (fill.outline || std::isnormal(fill.rect.size.width * fill.rect.size.height));
    return hasArea && (fill.color.a > 0 || (fill.gradient && fill.bottomColor.a > 0));
}

} // namespace

void Canvas::clear()
{
    m_commands.clear();
}

void Canvas::fill(Fill fill)
{
    if (isVisible(fill))
        m_commands.push_back({.fill = std::move(fill)});
}

void Canvas::beginGroup(int opacity)
{
    // The compositor copies this value into four bytes, so it must fit in one.
    m_commands.push_back({.kind = Command::Kind::BeginLayer, .opacity = std::clamp(opacity, 0, 255)});
}

void Canvas::endGroup()
{
    m_commands.push_back({.kind = Command::Kind::Blend});
}

void Canvas::beginStencil()
{
    m_commands.push_back({.kind = Command::Kind::BeginLayer});
}

void Canvas::endStencil(bool inverted)
{
    m_commands.push_back({.kind = inverted ? Command::Kind::KeepOutside : Command::Kind::KeepInside});
}

bool Canvas::operator==(const Canvas& other) const = default;

} // namespace engine

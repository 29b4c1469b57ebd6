/*
 * Draws a canvas's flat command list by recursion: draw() walks over fills and whole layers, and
 * drawLayer() draws a layer's content into a bitmap of its own, one for each depth, then blends it
 * or uses it as a stencil. Everything steps by layerLength(), so that a layer is never cut apart.
 * Around this, reach(), change() and unhidden() work out which pixels and commands matter, so that
 * less has to be drawn. Items and command spans only point into the canvas, which must outlive
 * them unchanged.
 */
#include "engine/render/Compositor.h"

#include "engine/render/Spans.h"

namespace engine {
namespace {

using Kind = Canvas::Command::Kind;

/// How many commands the layer that begins with the first one spans, its end included.
std::size_t layerLength(std::span<const Canvas::Command> commands)
{
    // A fill, or an end without its beginning, counts as 1; a layer that is never ended runs to
    // the end of the list. Begin, Fill, Begin, Fill, KeepInside, Blend gives 6. The list must not
    // be empty.
    std::size_t length = 0;
    int open = 0;
    do {
        const Kind kind = commands[length++].kind;
        if (kind != Kind::Fill)
            open += kind == Kind::BeginLayer ? 1 : -1;
    } while (open > 0 && length < commands.size());
    return length;
}

/// Whether the layer is a stencil of a single fill.
bool isSingleStencil(std::span<const Canvas::Command> layer)
{
    return layer.size() == 3 && layer[1].kind == Kind::Fill &&
           (layer[2].kind == Kind::KeepInside || layer[2].kind == Kind::KeepOutside);
}

/// Whether the layer, from its beginning to its end, is one fill clipped by a stencil of a single fill.
bool isClippedFill(std::span<const Canvas::Command> layer)
{
    return layer.size() == 6 && layer[1].kind == Kind::Fill && layer[5].kind == Kind::Blend &&
           isSingleStencil(layer.subspan(2, 3));
}

} // namespace

PixelRect Compositor::reach(Commands commands) const
{
    PixelRect all;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].kind == Kind::Fill) {
            all = all | m_painter.reach(commands[i].fill);
        } else if (commands[i].kind == Kind::BeginLayer) {
            const Commands layer = commands.subspan(i, layerLength(commands.subspan(i)));
            // A blended layer adds its content's reach. A KeepInside stencil narrows what came
            // before it, though not what follows: a reach over columns 0 to 100 under a stencil
            // over 40 to 60 becomes 40 to 60. KeepOutside leaves the reach as it is, a bound that
            // may be too large but never too small.
            if (layer.back().kind == Kind::Blend)
                all = all | reach(layer.subspan(1));
            else if (layer.back().kind == Kind::KeepInside)
                all = all & reach(layer.subspan(1));
            // The loop's own increment takes the last step past the layer.
            i += layer.size() - 1;
        }
    }
    return all;
}

std::vector<Compositor::Item> Compositor::items(Commands commands, const PixelRect& frame) const
{
    std::vector<Item> items;
    for (std::size_t i = 0; i < commands.size(); i += items.back().commands.size()) {
        const Commands item = commands.subspan(i, layerLength(commands.subspan(i)));
        const bool stencil = item.back().kind == Kind::KeepInside || item.back().kind == Kind::KeepOutside;
        items.push_back({item, stencil ? frame : reach(item) & frame});
    }
    return items;
}

std::size_t Compositor::commonStart(Commands a, Commands b)
{
    // A layer that differs anywhere is left out whole: after two fills, a layer of 6 commands that
    // differs at index 5 gives 2, since 2 + 6 is more than 5.
    const auto different = std::ranges::mismatch(a, b).in1 - a.begin();
    std::size_t start = 0;
    while (start < a.size() && start + layerLength(a.subspan(start)) <= static_cast<std::size_t>(different))
        start += layerLength(a.subspan(start));
    return start;
}

std::vector<PixelRect> Compositor::change(Commands before, const Canvas::Command& old, Commands after,
                                          const Canvas::Command& now, const PixelRect& frame, int rows) const
{
    std::vector<PixelRect> parts = m_painter.change(old.fill, now.fill, frame, rows);
    // The layer around the fill, if it is one that a stencil of one fill clips.
    const auto around = [](Commands commands, const Canvas::Command& fill) -> Commands {
        // The index comes from the command's address, so `old` and `now` must be elements of
        // `before` and `after`, not copies.
        const auto index = static_cast<std::size_t>(&fill - commands.data());
        // The layer would start one command before the fill and take 6: a fill at index 3 needs
        // commands 2 to 7, hence a list of at least 8.
        if (index == 0 || index + 5 > commands.size())
            return {};
        const Commands layer = commands.subspan(index - 1, 6);
        return layerLength(layer) == layer.size() && isClippedFill(layer) ? layer : Commands();
    };
    const Commands layer = around(after, now);
    const Commands was = around(before, old);
    // Only the clipped fill itself may differ. With another opacity, stencil or ending, pixels
    // could change beyond what the two fills account for, so nothing is cut away.
    if (layer.empty() || was.empty() || layer[0] != was[0] || !std::ranges::equal(layer.subspan(2), was.subspan(2)))
        return parts;

    const bool inside = layer[4].kind == Kind::KeepInside;
    // Inside, only where the stencil covers anything; outside, not where it covers all in one opaque colour.
    const std::vector<PixelRect> bands = m_painter.bands(layer[3].fill, frame, rows, !inside);
    std::vector<PixelRect> kept;
    for (const PixelRect& part : parts) {
        inBands(part, rows, [&](const PixelRect& piece) {
            // Only the first band that meets a piece is used, so there must be no second one in
            // its rows. For a piece over columns 0 to 100 and a band over 40 to 60, a stencil that
            // keeps the inside leaves 40 to 60, an inverted one 0 to 40 and 60 to 100.
            const auto band = std::ranges::find_if(bands, [&](const PixelRect& b) { return !(b & piece).isEmpty(); });
            if (inside && band != bands.end())
                kept.push_back(*band & piece);
            else if (!inside && band == bands.end())
                kept.push_back(piece);
            else if (!inside)
                addRemainder(piece, *band, kept);
        });
    }
    return kept;
}

bool Compositor::hides(const Canvas::Command& command, const PixelRect& clip) const
{
    return command.kind == Kind::Fill && m_painter.hides(command.fill, clip);
}

Compositor::Commands Compositor::unhidden(Commands commands, const PixelRect& clip) const
{
    Commands found = commands;
    for (std::size_t i = 0; i < commands.size(); i += layerLength(commands.subspan(i))) {
        // The last match wins, and the fill that hides the rest stays in the result. Fills inside
        // nested layers are stepped over, as a stencil or opacity may weaken them.
        if (hides(commands[i], clip))
            found = commands.subspan(i);
    }
    return found;
}

std::pair<std::span<const Compositor::Item>, bool> Compositor::unhidden(std::span<const Item> items,
                                                                        const PixelRect& clip) const
{
    for (std::size_t i = items.size(); i-- > 0;) {
        // A layer starts with BeginLayer, which hides() turns down, so only a fill at the top can
        // match.
        if ((items[i].reach & clip) == clip && hides(items[i].commands.front(), clip))
            return {items.subspan(i), true};
    }
    return {items, false};
}

void Compositor::draw(Commands commands, Bitmap& target, const PixelRect& clip, std::size_t depth)
{
    commands = unhidden(commands, clip);
    while (!commands.empty() && !clip.isEmpty()) {
        const std::size_t length = layerLength(commands);
        // The content of a layer still carries its ending command, which matches neither branch
        // and is passed over.
        if (commands.front().kind == Kind::Fill)
            m_painter.paint(commands.front().fill, target, clip);
        else if (commands.front().kind == Kind::BeginLayer)
            drawLayer(commands.first(length), target, clip, depth);
        commands = commands.subspan(length);
    }
}

void Compositor::draw(std::span<const Item> items, Bitmap& target, const PixelRect& clip)
{
    // Hidden items are not dropped across the list here; the caller can do that first with
    // unhidden().
    for (const Item& item : items) {
        if (!(item.reach & clip).isEmpty())
            draw(item.commands, target, clip);
    }
}

void Compositor::drawLayer(Commands commands, Bitmap& target, const PixelRect& clip, std::size_t depth)
{
    const Kind ending = commands.back().kind;
    const Commands content = commands.subspan(1);
    // A stencil of a single shape in one colour is applied without being drawn.
    if (isSingleStencil(commands) && m_painter.mask(commands[1].fill, target, clip, ending == Kind::KeepOutside))
        return;
    // Blending clear pixels changes nothing, so a group needs only its reach. A stencil needs the
    // whole clip, since KeepInside must also clear the target where nothing was drawn on the
    // layer.
    const PixelRect area = ending == Kind::Blend ? reach(content) & clip : clip;
    // So is one that clips a single fill, which is then laid straight over the target.
    if (isClippedFill(commands) &&
        m_painter.paintClipped(commands[1].fill, commands[3].fill, commands[4].kind == Kind::KeepOutside,
                               commands.front().opacity, target, area))
        return;
    // Depth grows by one at a time, so one new bitmap is enough. The recursion below may add more
    // while `layer` is still in use, which a deque allows: adding at its end leaves references
    // valid.
    if (depth == m_layers.size())
        m_layers.emplace_back();
    Bitmap& layer = m_layers[depth];
    layer.reset(area);
    draw(content, layer, area, depth + 1);

    // Repeats the opacity in all four channels, as 128 becomes 0x80808080. Canvas keeps it within
    // 0 to 255, so no byte carries into the next.
    const Pixel opacity = static_cast<Pixel>(commands.front().opacity) * 0x01010101U;
    for (int y = area.top; y < area.bottom; ++y) {
        if (ending == Kind::Blend)
            spans::blend(target.at(area.left, y), area.width(), layer.at(area.left, y), opacity);
        else
            spans::mask(target.at(area.left, y), area.width(), layer.at(area.left, y), ending == Kind::KeepOutside);
    }
}

} // namespace engine

#include "engine/render/Renderer.h"

#include "engine/render/Spans.h"

namespace engine {
namespace {

using Kind = Canvas::Command::Kind;

/// How many commands the layer that begins with the first one spans, its end included.
std::size_t layerLength(std::span<const Canvas::Command> commands)
{
    std::size_t length = 0;
    int open = 0;
    do {
        const Kind kind = commands[length++].kind;
        if (kind != Kind::Fill)
            open += kind == Kind::BeginLayer ? 1 : -1;
    } while (open > 0 && length < commands.size());
    return length;
}

} // namespace

Renderer::Renderer(Size designSize, Size frameSize)
    : m_painter({frameSize.width / designSize.width, 0, 0, -frameSize.height / designSize.height, 0, frameSize.height})
{
    m_frame.reset({0, 0, static_cast<int>(frameSize.width), static_cast<int>(frameSize.height)});
}

PixelRect Renderer::render(const Canvas& canvas)
{
    const PixelRect stale = m_shown ? difference(m_shown->commands(), canvas.commands()) : m_frame.area();
    for (int y = stale.top; y < stale.bottom; ++y)
        spans::fill(m_frame.at(stale.left, y), stale.width(), spans::premultiplied(colors::Black));
    draw(canvas.commands(), m_frame, stale, 0);
    m_shown = canvas;
    return stale;
}

PixelRect Renderer::difference(Commands before, Commands after) const
{
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }

    PixelRect changed;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i])
            continue;
        for (const Commands commands : {before, after}) {
            if (i < commands.size())
                changed =
                    changed | (commands[i].kind == Kind::Fill ? m_painter.reach(commands[i].fill) : m_frame.area());
        }
    }
    return changed & m_frame.area();
}

PixelRect Renderer::reach(Commands commands) const
{
    PixelRect all;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].kind == Kind::Fill) {
            all = all | m_painter.reach(commands[i].fill);
        } else if (commands[i].kind == Kind::BeginLayer) {
            const Commands layer = commands.subspan(i, layerLength(commands.subspan(i)));
            if (layer.back().kind == Kind::Blend)
                all = all | reach(layer.subspan(1));
            else if (layer.back().kind == Kind::KeepInside)
                all = all & reach(layer.subspan(1));
            i += layer.size() - 1;
        }
    }
    return all;
}

void Renderer::draw(Commands commands, Bitmap& target, const PixelRect& clip, std::size_t depth)
{
    while (!commands.empty() && !clip.isEmpty()) {
        const std::size_t length = layerLength(commands);
        if (commands.front().kind == Kind::Fill)
            m_painter.paint(commands.front().fill, target, clip);
        else if (commands.front().kind == Kind::BeginLayer)
            drawLayer(commands.first(length), target, clip, depth);
        commands = commands.subspan(length);
    }
}

void Renderer::drawLayer(Commands commands, Bitmap& target, const PixelRect& clip, std::size_t depth)
{
    const Kind ending = commands.back().kind;
    const Commands content = commands.subspan(1);
    const PixelRect area = ending == Kind::Blend ? reach(content) & clip : clip;
    // Full size at once: a layer that grows from frame to frame, as in a slide, would be allocated anew each time.
    if (depth == m_layers.size())
        m_layers.emplace_back().reset(m_frame.area());
    Bitmap& layer = m_layers[depth];
    layer.reset(area);
    draw(content, layer, area, depth + 1);

    const Pixel opacity = static_cast<Pixel>(commands.front().opacity) * 0x01010101U;
    for (int y = area.top; y < area.bottom; ++y) {
        if (ending == Kind::Blend)
            spans::blend(target.at(area.left, y), area.width(), layer.at(area.left, y), opacity);
        else
            spans::mask(target.at(area.left, y), area.width(), layer.at(area.left, y), ending == Kind::KeepOutside);
    }
}

} // namespace engine

#include "engine/render/Renderer.h"

#include "engine/render/Spans.h"

#include <future>

namespace engine {
namespace {

constexpr unsigned MostBands = 4;
/// Fewer are not worth a thread.
constexpr int PixelsPerBand = 500'000;

} // namespace

Renderer::Renderer(Size designSize, Size frameSize)
{
    m_frame.reset({0, 0, static_cast<int>(frameSize.width), static_cast<int>(frameSize.height)});
    const Transform toFrame{frameSize.width / designSize.width,    0, 0,
                            -frameSize.height / designSize.height, 0, frameSize.height};
    for (unsigned bands = std::clamp(std::thread::hardware_concurrency(), 1U, MostBands); bands > 0; --bands)
        m_compositors.emplace_back(toFrame);
}

PixelRect Renderer::render(const Canvas& canvas)
{
    const PixelRect stale = m_shown ? difference(m_shown->commands(), canvas.commands()) : m_frame.area();
    drawInBands(canvas.commands(), stale);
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
            if (i >= commands.size())
                continue;
            if (commands[i].kind != Canvas::Command::Kind::Fill)
                return m_frame.area();
            changed = changed | (m_compositors.front().reach(commands.subspan(i, 1)) & m_frame.area());
        }
    }
    return changed;
}

void Renderer::drawInBands(Commands commands, const PixelRect& area)
{
    const int count =
        std::clamp(area.width() * area.height() / PixelsPerBand, 1, static_cast<int>(m_compositors.size()));
    const auto drawBand = [&](int index) {
        const PixelRect band{area.left, area.top + area.height() * index / count, area.right,
                             area.top + area.height() * (index + 1) / count};
        for (int y = band.top; y < band.bottom; ++y)
            spans::fill(m_frame.at(band.left, y), band.width(), spans::premultiplied(colors::Black));
        m_compositors[index].draw(commands, m_frame, band);
    };

    std::vector<std::future<void>> others;
    for (int index = 1; index < count; ++index)
        others.push_back(std::async(drawBand, index));
    drawBand(0);
    for (std::future<void>& band : others)
        band.wait();
}

} // namespace engine

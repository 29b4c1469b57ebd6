#include "engine/render/Renderer.h"

#include "engine/render/Spans.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <tuple>

namespace engine {
namespace {

constexpr unsigned MostWorkers = 8;
/// Threads that draw at once contend for memory, so an area is begun by two at most, and more join only when it would
/// otherwise take longer than AimMilliseconds.
constexpr std::size_t FirstWorkers = 2;
constexpr double AimMilliseconds = 5;
/// Fewer are not worth a thread.
constexpr std::size_t PixelsPerWorker = 200'000;
/// A large area is drawn a band at a time, so that the layers of groups and stencils stay small.
constexpr int RowsPerBand = 64;

using Clock = std::chrono::steady_clock;

/// How many threads should draw the rest of an area, from how long its first bands took, to finish it in about
/// AimMilliseconds.
class Pace {
public:
    Pace(std::size_t bands, std::size_t working, std::size_t most) : m_bands(bands), m_working(working), m_most(most) {}

    std::size_t working() const { return m_working; }

    /// Once `finished` bands are drawn and `started` begun.
    std::size_t after(std::size_t finished, std::size_t started)
    {
        const std::size_t left = m_bands - std::min(m_bands, started);
        if (left == 0 || m_working == m_most)
            return m_working;
        const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
        const double perBand = elapsed * static_cast<double>(m_working) / static_cast<double>(finished);
        const double work = static_cast<double>(left) * perBand;
        if (elapsed + work / static_cast<double>(m_working) > AimMilliseconds) {
            const double time = std::max(AimMilliseconds - elapsed, 1.0);
            m_working =
                std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(work / time)), m_working + 1, m_most);
        }
        return m_working;
    }

private:
    std::size_t m_bands = 0;
    std::size_t m_working = 0;
    std::size_t m_most = 0;
    Clock::time_point m_start = Clock::now();
};

using Command = Canvas::Command;

/// A command that is no longer drawn, one that is drawn anew, or one that takes the place of another.
struct Edit {
    const Command* before = nullptr;
    const Command* after = nullptr;
};

/// What turns one list of commands into the other, as found by their longest common subsequence. Lists too long for
/// that are compared place by place.
std::vector<Edit> edits(std::span<const Command> before, std::span<const Command> after)
{
    constexpr std::size_t MostPairs = 1 << 16;
    const std::size_t rows = before.size();
    const std::size_t columns = after.size();
    std::vector<Edit> found;
    if (rows * columns > MostPairs) {
        for (std::size_t i = 0; i < std::max(rows, columns); ++i) {
            const Command* old = i < rows ? &before[i] : nullptr;
            const Command* now = i < columns ? &after[i] : nullptr;
            if (!old || !now || !(*old == *now))
                found.push_back({old, now});
        }
        return found;
    }

    // How many commands the rest of the two lists from (i, j) have in common.
    std::vector<std::uint16_t> common((rows + 1) * (columns + 1));
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return common[i * (columns + 1) + j]; };
    for (std::size_t i = rows; i-- > 0;) {
        for (std::size_t j = columns; j-- > 0;)
            at(i, j) = before[i] == after[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    }

    // Between two kept commands, the first of those gone and the first of those new are paired, and so on.
    std::vector<const Command*> gone;
    std::vector<const Command*> added;
    const auto pairUp = [&] {
        for (std::size_t k = 0; k < std::max(gone.size(), added.size()); ++k)
            found.push_back({k < gone.size() ? gone[k] : nullptr, k < added.size() ? added[k] : nullptr});
        gone.clear();
        added.clear();
    };
    for (std::size_t i = 0, j = 0; i < rows || j < columns;) {
        if (i < rows && j < columns && at(i, j) == at(i + 1, j + 1) + 1 && before[i] == after[j]) {
            pairUp();
            ++i;
            ++j;
        } else if (j == columns || (i < rows && at(i + 1, j) >= at(i, j + 1))) {
            gone.push_back(&before[i++]);
        } else {
            added.push_back(&after[j++]);
        }
    }
    pairUp();
    return found;
}

std::size_t areaOf(const PixelRect& rect)
{
    return static_cast<std::size_t>(rect.width()) * static_cast<std::size_t>(rect.height());
}

/// Joins rectangles, none of them empty, that overlap, or lie so near that one around both is hardly larger, and then
/// those that waste least until a handful are left.
std::vector<PixelRect> separate(std::vector<PixelRect> parts)
{
    constexpr std::size_t Slack = 64 * 64;
    constexpr std::size_t MostParts = 12;
    const std::size_t count = parts.size();
    // What joining each pair would waste, worked out again only for a pair that a join changes.
    std::vector<std::size_t> wastes(count * count);
    const auto waste = [&](std::size_t i, std::size_t j) {
        const PixelRect& a = parts[i];
        const PixelRect& b = parts[j];
        return (a & b).isEmpty() ? areaOf(a | b) - areaOf(a) - areaOf(b) : 0;
    };
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j)
            wastes[i * count + j] = waste(i, j);
    }
    std::vector<bool> joined(count);
    for (std::size_t left = count; left > 1; --left) {
        std::size_t least = SIZE_MAX;
        std::size_t first = 0;
        std::size_t second = 0;
        for (std::size_t i = 0; i < count; ++i) {
            for (std::size_t j = i + 1; j < count && !joined[i]; ++j) {
                if (!joined[j] && wastes[i * count + j] < least)
                    std::tie(least, first, second) = std::tuple(wastes[i * count + j], i, j);
            }
        }
        if (least > Slack && left <= MostParts)
            break;
        parts[first] = parts[first] | parts[second];
        joined[second] = true;
        for (std::size_t other = 0; other < count; ++other) {
            if (other != first && !joined[other])
                wastes[std::min(first, other) * count + std::max(first, other)] = waste(first, other);
        }
    }
    std::vector<PixelRect> separate;
    for (std::size_t i = 0; i < count; ++i) {
        if (!joined[i])
            separate.push_back(parts[i]);
    }
    return separate;
}

/// Joins the parts band by band, those that overlap or lie within a few columns of each other in a band, and then
/// those that are as wide as each other in neighbouring bands. What is changed band by band is told this way as
/// closely as its bands allow. Null when that leaves too many to draw each on its own.
std::optional<std::vector<PixelRect>> joinInBands(const std::vector<PixelRect>& parts)
{
    constexpr int Gap = 64;
    constexpr std::size_t MostPieces = 1024;
    std::vector<PixelRect> pieces;
    for (const PixelRect& part : parts)
        inBands(part, RowsPerBand, [&](const PixelRect& piece) { pieces.push_back(piece); });
    const auto bandOf = [](const PixelRect& piece) { return piece.top / RowsPerBand; };
    std::ranges::sort(pieces, {}, [&](const PixelRect& piece) { return std::pair(bandOf(piece), piece.left); });
    // Pieces less high than their band, as around a slanted edge, join only where that wastes little, unless they
    // overlap: no pixel may be drawn by two threads at once.
    constexpr std::size_t Slack = 256;
    const auto joins = [&](const PixelRect& a, const PixelRect& b) {
        if (!(a & b).isEmpty())
            return true;
        if (b.left > a.right + Gap || a.left > b.right + Gap)
            return false;
        const bool whole = a.top == b.top && a.bottom == b.bottom && a.height() == RowsPerBand;
        return whole || areaOf(a | b) <= areaOf(a) + areaOf(b) + Slack;
    };
    std::vector<PixelRect> joined;
    std::size_t bandStart = 0;
    for (PixelRect piece : pieces) {
        if (!joined.empty() && bandOf(joined.back()) != bandOf(piece))
            bandStart = joined.size();
        // What it takes in may now reach another of its band.
        for (std::size_t other = bandStart; other < joined.size();) {
            if (joins(joined[other], piece)) {
                piece = piece | joined[other];
                joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(other));
                other = bandStart;
            } else {
                ++other;
            }
        }
        joined.push_back(piece);
    }
    std::ranges::sort(joined, {},
                      [](const PixelRect& piece) { return std::tuple(piece.left, piece.right, piece.top); });
    std::vector<PixelRect> stacked;
    for (const PixelRect& piece : joined) {
        PixelRect* last = stacked.empty() ? nullptr : &stacked.back();
        if (last && last->left == piece.left && last->right == piece.right && last->bottom == piece.top)
            last->bottom = piece.bottom;
        else
            stacked.push_back(piece);
    }
    if (stacked.size() > MostPieces)
        return std::nullopt;
    return stacked;
}

} // namespace

Renderer::Renderer(Size designSize, Size frameSize)
    : Renderer(designSize, [&] {
          Bitmap frame;
          frame.reset({0, 0, static_cast<int>(frameSize.width), static_cast<int>(frameSize.height)});
          return frame;
      }())
{}

Renderer::Renderer(Size designSize, Bitmap frame)
    : m_crew(std::make_unique<Crew>(std::clamp(std::thread::hardware_concurrency(), 1U, MostWorkers) - 1)),
      m_frame(std::move(frame)), m_underlay(m_frame.area()), m_top(m_frame.area()),
      m_caches(std::make_unique<CoverageCaches>(areaOf(m_frame.area()))), m_replay(areaOf(m_frame.area()))
{
    const auto width = static_cast<float>(m_frame.width());
    const auto height = static_cast<float>(m_frame.height());
    const Transform toFrame{width / designSize.width, 0, 0, -height / designSize.height, 0, height};
    for (std::size_t workers = m_crew->helpers() + 1; workers > 0; --workers)
        m_compositors.emplace_back(toFrame, m_frame.area(), *m_caches);
}

PixelRect Renderer::render(const Canvas& canvas)
{
    m_caches->nextFrame();
    const Commands commands = canvas.commands();
    const bool still = m_shown && *m_shown == canvas;
    const Replay::Step* step = still ? nullptr : m_replay.stepTo(canvas);
    if (step)
        m_changed = step->areas;
    else
        m_changed = m_shown ? difference(m_shown->commands(), commands) : std::vector{m_frame.area()};
    holdUnderlay(commands);
    const std::size_t depth = m_underlay.depth();
    const std::size_t top = holdTopLayer(commands, depth);
    // Laid, the step leaves the underlay and the top layer as they are: what they lack is drawn when it is needed.
    const bool laid = step && m_replay.lay(*step, m_frame);
    if (!step && !still && m_replay.keepsChangesIn(m_changed))
        drawKeepingChanges(commands, depth, top);
    else if (!laid)
        draw(commands, depth, top, m_changed);
    if (!still)
        m_replay.shown(canvas);
    m_shown = canvas;
    return std::reduce(m_changed.begin(), m_changed.end(), PixelRect(), std::bit_or());
}

void Renderer::drawKeepingChanges(Commands commands, std::size_t depth, std::size_t top)
{
    // What the areas held before is kept a part at a time, so that a large change takes no copy of the whole.
    constexpr std::size_t PartPixels = 1 << 18;
    std::vector<PixelRect> part;
    std::size_t pixels = 0;
    const auto drawPart = [&] {
        m_replay.noteBefore(part, m_frame);
        draw(commands, depth, top, part);
        m_replay.noteAfter(part, m_frame);
        part.clear();
        pixels = 0;
    };
    for (const PixelRect& area : m_changed) {
        const int rows = std::max(1, static_cast<int>(PartPixels / static_cast<std::size_t>(area.width())));
        for (int y = area.top; y < area.bottom; y += rows) {
            const PixelRect piece{area.left, y, area.right, std::min(area.bottom, y + rows)};
            if (pixels + areaOf(piece) > PartPixels && !part.empty())
                drawPart();
            part.push_back(piece);
            pixels += areaOf(piece);
        }
    }
    if (!part.empty())
        drawPart();
    m_replay.keepStep(m_changed);
}

void Renderer::draw(Commands commands, std::size_t depth, std::size_t top, const std::vector<PixelRect>& areas)
{
    for (const Underlay::Claim& claim : m_underlay.claim(areas))
        drawInBands(commands.first(depth).subspan(claim.held), claim.areas, m_underlay.pixels(),
                    claim.held > 0 ? Ground::Kept : Ground::Black);
    if (top > 0) {
        const Commands last = commands.last(top);
        std::vector<PixelRect> reaches;
        for (const Compositor::Item& item : m_compositors.front().items(last, m_frame.area()))
            reaches.push_back(item.reach);
        const std::vector<PixelRect> missing = m_top.claim(areas, reaches);
        drawInBands(last, missing, m_top.pixels(), Ground::Clear);
        m_top.noteInk(missing);
    }
    drawInBands(commands.subspan(depth, commands.size() - depth - top), areas, m_frame,
                depth > 0 ? Ground::Underlay : Ground::Black, top > 0 ? &m_top : nullptr);
}

std::vector<PixelRect> Renderer::difference(Commands shown, Commands next) const
{
    Commands before = shown;
    Commands after = next;
    while (!before.empty() && !after.empty() && before.front() == after.front()) {
        before = before.subspan(1);
        after = after.subspan(1);
    }
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }

    std::vector<PixelRect> parts;
    bool whole = false;
    const auto gone = [&](const Canvas::Command& command) {
        if (command.kind != Canvas::Command::Kind::Fill)
            whole = true;
        else
            parts.push_back(m_compositors.front().reach({&command, 1}) & m_frame.area());
    };
    const auto replaced = [&](const Canvas::Command& old, const Canvas::Command& now) {
        if (old.kind != Canvas::Command::Kind::Fill || now.kind != Canvas::Command::Kind::Fill) {
            gone(old);
            gone(now);
        } else {
            std::ranges::move(m_compositors.front().change(shown, old, next, now, m_frame.area(), RowsPerBand),
                              std::back_inserter(parts));
        }
    };
    for (const Edit& edit : edits(before, after)) {
        if (edit.before && edit.after)
            replaced(*edit.before, *edit.after);
        else
            gone(edit.before ? *edit.before : *edit.after);
        if (whole)
            return {m_frame.area()};
    }
    std::erase_if(parts, [](const PixelRect& part) { return part.isEmpty(); });
    if (auto pieces = joinInBands(parts))
        return *std::move(pieces);
    // Joining by what they waste takes time that grows with the cube of their number.
    constexpr std::size_t MostSeparated = 256;
    if (parts.size() <= MostSeparated)
        return separate(std::move(parts));
    std::vector<PixelRect> bands;
    for (const PixelRect& part : parts) {
        inBands(part, RowsPerBand, [&](const PixelRect& piece) {
            const auto band = static_cast<std::size_t>(piece.top / RowsPerBand);
            bands.resize(std::max(bands.size(), band + 1));
            bands[band] = bands[band] | piece;
        });
    }
    std::erase_if(bands, [](const PixelRect& band) { return band.isEmpty(); });
    return bands;
}

void Renderer::holdUnderlay(Commands commands)
{
    if (!m_shown)
        return;
    const Commands shown = m_shown->commands();
    std::size_t depth = Compositor::commonStart(shown, commands);
    // A still picture leaves it as it is.
    if (m_changed.empty())
        depth = std::min(depth, m_underlay.depth());
    // Only the commands that it leaves out can have painted where it no longer holds what it should.
    PixelRect touched;
    if (depth < m_underlay.depth()) {
        for (const Compositor::Item& item :
             m_compositors.front().items(shown.subspan(depth, m_underlay.depth() - depth), m_frame.area()))
            touched = touched | item.reach;
    }
    m_underlay.holdFirst(depth, touched);
}

std::size_t Renderer::holdTopLayer(Commands commands, std::size_t depth)
{
    if (!m_shown)
        return 0;
    // A still picture, or a change that no pixel shows, leaves it as it is.
    if (m_changed.empty())
        return m_top.count();
    const Commands shown = m_shown->commands();
    std::size_t shared = 0;
    while (shared < shown.size() && shared < commands.size() &&
           shown[shown.size() - 1 - shared] == commands[commands.size() - 1 - shared])
        ++shared;
    // Whole items from the end, each of which lays itself over what lies under it: a fill that adds no light, or a
    // group. A stencil at the top would clear what lies under it.
    std::size_t last = 0;
    const std::vector<Compositor::Item> items = m_compositors.front().items(commands.subspan(depth), m_frame.area());
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const Commands part = item->commands;
        const bool lays = part.size() == 1 ? !part.front().fill.additive : part.back().kind == Command::Kind::Blend;
        if (last + part.size() > shared || !lays)
            break;
        last += part.size();
    }
    // Something that changes must lie under it.
    if (depth + last >= commands.size())
        last = 0;
    // What it holds stays true while those commands stay; more are taken in once two frames have kept them.
    if (m_top.count() > shared)
        m_top.holdLast(0);
    if (last > m_top.count() && last == m_topShared)
        m_top.holdLast(last);
    m_topShared = last;
    return m_top.count();
}

void Renderer::drawInBands(Commands commands, const std::vector<PixelRect>& areas, Bitmap& target, Ground ground,
                           const TopLayer* top)
{
    std::vector<PixelRect> bands;
    std::size_t pixels = 0;
    for (const PixelRect& area : areas) {
        inStrips(area, RowsPerBand, [&bands](const PixelRect& band) { bands.push_back(band); });
        pixels += areaOf(area);
    }
    if (bands.empty())
        return;
    const std::vector<Compositor::Item> items = m_compositors.front().items(commands, m_frame.area());
    Pace pace(bands.size(), std::clamp<std::size_t>(pixels / PixelsPerWorker, 1, std::min(bands.size(), FirstWorkers)),
              std::min(bands.size(), m_compositors.size()));
    // Each thread takes the next band that none has begun, so that those that join late share the rest.
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> finished = 0;
    const auto drawBands = [&](std::size_t worker) {
        for (std::size_t index; (index = next++) < bands.size();) {
            const PixelRect& band = bands[index];
            const auto [shown, hidden] = m_compositors[worker].unhidden(items, band);
            for (int y = band.top; y < band.bottom && !hidden && ground != Ground::Kept; ++y) {
                if (ground == Ground::Underlay)
                    std::copy_n(m_underlay.pixels().at(band.left, y), band.width(), target.at(band.left, y));
                else if (ground == Ground::Clear)
                    std::fill_n(target.at(band.left, y), band.width(), 0);
                else
                    spans::fill(target.at(band.left, y), band.width(), spans::premultiplied(colors::Black));
            }
            m_compositors[worker].draw(shown, target, band);
            for (int y = band.top; y < band.bottom && top; ++y)
                top->layOver(target, band.left, band.right, y);
            const std::size_t drawn = ++finished;
            // The calling thread keeps the pace.
            if (worker != 0)
                continue;
            const std::size_t working = pace.working();
            if (pace.after(drawn, next) > working)
                m_crew->enlist(pace.working());
        }
    };

    m_crew->run(pace.working(), drawBands);
}

} // namespace engine

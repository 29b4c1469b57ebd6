#include "engine/render/Replay.h"

#include <lz4.h>
#include <lz4hc.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// Changed frames after which a canvas that did not come again is let go: two turns of a second each.
constexpr std::size_t FramesKept = 120;
/// Packing takes a few milliseconds, once; unpacking, a tenth of one a frame: the pixels along a turning edge pack
/// to about a third.
constexpr int PackingLevel = 4;
/// The places of the runs are kept in 16 bits.
constexpr int Widest = std::numeric_limits<std::uint16_t>::max();

using Fingerprint = std::array<std::uint64_t, 2>;

/// Mixes in a value; the two halves of the fingerprint mix it differently.
void mix(Fingerprint& hash, std::uint64_t value)
{
    hash[0] = (hash[0] ^ value) * 0x100000001b3;
    hash[1] = (std::rotl(hash[1], 29) ^ value) * 0x9e3779b97f4a7c15;
}

void mix(Fingerprint& hash, float value)
{
    mix(hash, std::uint64_t{std::bit_cast<std::uint32_t>(value)});
}

void mix(Fingerprint& hash, Color color)
{
    mix(hash, std::uint64_t{std::bit_cast<std::uint32_t>(color)});
}

void mix(Fingerprint& hash, const void* pointer)
{
    mix(hash, std::uint64_t{reinterpret_cast<std::uintptr_t>(pointer)});
}

/// Of every field of every command: the same for equal canvases, and for two others only by a chance that two hashes
/// of 64 bits, mixed apart, share. A shape is told by its address, and a picture too: pictures live as long as the
/// program.
Fingerprint fingerprintOf(const Canvas& canvas)
{
    Fingerprint hash{0xcbf29ce484222325, canvas.commands().size()};
    for (const Canvas::Command& command : canvas.commands()) {
        const Fill& fill = command.fill;
        mix(hash, std::uint64_t(command.kind) << 32 | std::uint32_t(command.opacity));
        for (float value :
             {fill.toWorld.a, fill.toWorld.b, fill.toWorld.c, fill.toWorld.d, fill.toWorld.tx, fill.toWorld.ty,
              fill.rect.origin.x, fill.rect.origin.y, fill.rect.size.width, fill.rect.size.height,
              fill.imageRect.origin.x, fill.imageRect.origin.y, fill.imageRect.size.width, fill.imageRect.size.height})
            mix(hash, value);
        mix(hash, fill.outline.get());
        mix(hash, fill.image);
        mix(hash, fill.color);
        mix(hash, fill.bottomColor);
        mix(hash, std::uint64_t{fill.snapped} | std::uint64_t{fill.gradient} << 1 | std::uint64_t{fill.additive} << 2);
    }
    return hash;
}

std::size_t pixelsIn(const std::vector<PixelRect>& areas)
{
    std::size_t count = 0;
    for (const PixelRect& area : areas)
        count += static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height());
    return count;
}

template <class T>
std::span<const char> bytesOf(const std::vector<T>& items)
{
    return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)};
}

template <class T>
bool unpack(const std::vector<char>& packed, std::vector<T>& into, std::size_t count)
{
    into.resize(count);
    const auto bytes = static_cast<int>(count * sizeof(T));
    return LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(into.data()), static_cast<int>(packed.size()),
                               bytes) == bytes;
}

} // namespace

Replay::Replay(std::size_t framePixels) : m_mostBytes(framePixels * sizeof(Pixel)), m_seen(MostSeen) {}

Replay::Seen* Replay::find(std::size_t id)
{
    return const_cast<Seen*>(std::as_const(*this).find(id));
}

const Replay::Seen* Replay::find(std::size_t id) const
{
    const Seen& seen = m_seen[id % MostSeen];
    return id != 0 && seen.id == id ? &seen : nullptr;
}

void Replay::drop(Seen& seen)
{
    if (seen.next)
        m_bytes -= seen.next->bytes();
    seen = {};
}

void Replay::dropAll()
{
    const bool held = m_bytes > 0 || m_before.capacity() > 0 || m_unpacked.capacity() > 0;
    for (Seen& seen : m_seen)
        drop(seen);
    m_shown = 0;
    m_before = {};
    m_runs = {};
    m_changed = {};
    m_packing = {};
    m_unpackedRuns = {};
    m_unpacked = {};
    // The steps were smaller than the allocator maps on their own, and left holes in its heap.
    if (held)
        malloc_trim(0);
}

const Replay::Step* Replay::stepTo(const Canvas& canvas)
{
    ++m_changedFrames;
    for (Seen& seen : m_seen) {
        if (seen.id != 0 && seen.lastSeen + FramesKept < m_changedFrames)
            drop(seen);
    }
    m_comingFingerprint = fingerprintOf(canvas);
    m_coming = 0;
    for (Seen& seen : m_seen) {
        if (seen.id != 0 && seen.fingerprint == m_comingFingerprint) {
            m_coming = seen.id;
            seen.lastSeen = m_changedFrames;
            break;
        }
    }
    const Seen* shown = find(m_shown);
    if (!shown || !shown->next || shown->next->to != m_coming || !find(m_coming))
        return nullptr;
    ++m_laid;
    return &*shown->next;
}

bool Replay::keepsChangesIn(const std::vector<PixelRect>& areas) const
{
    // Only a change that came before is likely to come again.
    const Seen* shown = find(m_shown);
    if (!shown || shown->after != m_coming || !find(m_coming))
        return false;
    if (std::ranges::any_of(areas, [](const PixelRect& area) {
            return area.left < 0 || area.top < 0 || area.right > Widest || area.bottom > Widest;
        }))
        return false;
    // What changed may be all of the areas, and packs to about a third.
    return m_bytes + pixelsIn(areas) * sizeof(Pixel) / 3 <= m_mostBytes;
}

void Replay::noteBefore(const std::vector<PixelRect>& areas, const Bitmap& frame)
{
    m_before.resize(pixelsIn(areas));
    Pixel* into = m_before.data();
    for (const PixelRect& area : areas) {
        for (int y = area.top; y < area.bottom; ++y)
            into = std::copy_n(frame.at(area.left, y), area.width(), into);
    }
}

void Replay::noteAfter(const std::vector<PixelRect>& areas, const Bitmap& frame)
{
    // Most of the areas did not change: eight pixels at a time are passed over where they are the same.
    constexpr int Pack = 8;
    const Pixel* before = m_before.data();
    for (const PixelRect& area : areas) {
        const int width = area.width();
        for (int y = area.top; y < area.bottom; ++y, before += width) {
            const Pixel* now = frame.at(area.left, y);
            for (int x = 0; x < width;) {
                if (x + Pack <= width && std::equal(before + x, before + x + Pack, now + x)) {
                    x += Pack;
                    continue;
                }
                if (before[x] == now[x]) {
                    ++x;
                    continue;
                }
                const int first = x;
                while (x < width && before[x] != now[x])
                    ++x;
                m_runs.push_back({static_cast<std::uint16_t>(area.left + first), static_cast<std::uint16_t>(y),
                                  static_cast<std::uint16_t>(x - first)});
                m_changed.insert(m_changed.end(), now + first, now + x);
            }
        }
    }
}

std::optional<std::vector<char>> Replay::pack(std::span<const char> raw)
{
    if (raw.size() > LZ4_MAX_INPUT_SIZE)
        return std::nullopt;
    const auto rawBytes = static_cast<int>(raw.size());
    m_packing.resize(static_cast<std::size_t>(LZ4_compressBound(rawBytes)));
    const int packed =
        LZ4_compress_HC(raw.data(), m_packing.data(), rawBytes, static_cast<int>(m_packing.size()), PackingLevel);
    if (packed <= 0)
        return std::nullopt;
    return std::vector<char>(m_packing.begin(), m_packing.begin() + packed);
}

void Replay::keepStep(const std::vector<PixelRect>& areas)
{
    Seen* shown = find(m_shown);
    auto packedRuns = pack(bytesOf(m_runs));
    auto packedPixels = pack(bytesOf(m_changed));
    const std::size_t runCount = m_runs.size();
    const std::size_t pixelCount = m_changed.size();
    m_runs.clear();
    m_changed.clear();
    if (!shown || !packedRuns || !packedPixels)
        return;
    if (shown->next)
        m_bytes -= shown->next->bytes();
    shown->next = Step{.to = m_coming,
                       .areas = areas,
                       .runCount = runCount,
                       .pixelCount = pixelCount,
                       .runs = *std::move(packedRuns),
                       .pixels = *std::move(packedPixels)};
    m_bytes += shown->next->bytes();
}

bool Replay::lay(const Step& step, Bitmap& frame)
{
    if (!unpack(step.runs, m_unpackedRuns, step.runCount) || !unpack(step.pixels, m_unpacked, step.pixelCount))
        return false;
    const Pixel* from = m_unpacked.data();
    for (const Run& run : m_unpackedRuns) {
        std::copy_n(from, run.count, frame.at(run.x, run.y));
        from += run.count;
    }
    return true;
}

void Replay::shown(const Canvas& canvas)
{
    if (!find(m_coming)) {
        m_coming = m_nextId++;
        Seen& seen = m_seen[m_coming % MostSeen];
        drop(seen);
        seen = {.id = m_coming,
                .fingerprint = m_comingFingerprint,
                .shapes = {},
                .next = {},
                .after = 0,
                .lastSeen = m_changedFrames};
        for (const Canvas::Command& command : canvas.commands()) {
            if (command.fill.outline)
                seen.shapes.push_back(command.fill.outline);
        }
    }
    if (Seen* before = find(m_shown))
        before->after = m_coming;
    m_shown = m_coming;
}

} // namespace engine

#include "engine/render/Sampler.h"

#include "engine/render/Image.h"
#include "engine/render/Pack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <ranges>
#include <tuple>

namespace engine {
namespace {

constexpr std::int64_t One = 1 << 16;

/// How often `pixels` can be halved and still be as many as `shown`.
int halvings(float pixels, float shown)
{
    return static_cast<int>(std::log2(std::max(pixels / std::max(shown, 1.0f), 1.0f)));
}

std::int64_t toFixed(float value)
{
    constexpr float Far = 1e8f;
    return std::llround(std::fmin(std::fmax(value, -Far), Far) * One);
}

static_assert(PackSize == 8, "the lanes of a pack are spelt out below");

/// A pack of places on one axis of a bitmap that is `size` pixels long, which move on by as many steps at a time.
class Walk {
public:
    Walk(std::int64_t start, std::int64_t step, int size)
        : m_places(static_cast<std::uint32_t>(start) + Pack{0, 1, 2, 3, 4, 5, 6, 7} * static_cast<std::uint32_t>(step)),
          m_stride(static_cast<std::uint32_t>(PackSize * step)), m_last(std::max((size - 1) * int{One} - 1, 0))
    {}

    /// Each place lies before the last pixel, so that the one after it can be read too.
    Pack next()
    {
        using Signed [[gnu::vector_size(sizeof(Pack))]] = std::int32_t;
        auto places = std::bit_cast<Signed>(m_places);
        m_places += m_stride;
        places = places < 0 ? 0 : places;
        return std::bit_cast<Pack>(places > m_last ? m_last : places);
    }

private:
    Pack m_places;
    std::uint32_t m_stride = 0;
    int m_last = 0;
};

/// How near a place, or each of a pack, is to the pixel after it, in 256ths.
template <class Places>
Places nearness(Places places)
{
    return ((places & 0xFFFF) + 0x80) >> 8;
}

Channels weights(Pack places)
{
    return Channels::spread(nearness(places));
}

using Offsets = std::array<std::uint32_t, PackSize>;

/// The pixel at each of a pack's places in a row, and its right-hand neighbour.
struct Neighbours {
    Pack left;
    Pack right;

    /// A pair at a time, wherever they lie.
    static Neighbours gathered(const Pixel* pixels, const Offsets& offsets)
    {
        using Halves [[gnu::vector_size(sizeof(Pack))]] = std::uint64_t;
        const auto pairAt = [&](int i) {
            std::uint64_t pair = 0;
            std::memcpy(&pair, pixels + offsets[i], sizeof pair);
            return pair;
        };
        const auto low = std::bit_cast<Pack>(Halves{pairAt(0), pairAt(1), pairAt(2), pairAt(3)});
        const auto high = std::bit_cast<Pack>(Halves{pairAt(4), pairAt(5), pairAt(6), pairAt(7)});
        return {__builtin_shufflevector(low, high, 0, 2, 4, 6, 8, 10, 12, 14),
                __builtin_shufflevector(low, high, 1, 3, 5, 7, 9, 11, 13, 15)};
    }

    /// Picked out of two packs of the row read from `pixels`, for places that lie that near it.
    static Neighbours picked(const Pixel* pixels, Pack places)
    {
        const Pack low = load(pixels);
        const Pack high = load(pixels + PackSize);
#if defined(__clang__)
        // Clang has no shuffle by places known only as it runs.
        const auto pick = [&](Pack at) {
            Pack picked{};
            for (int i = 0; i < PackSize; ++i)
                picked[i] = at[i] < PackSize ? low[at[i]] : high[at[i] - PackSize];
            return picked;
        };
        return {pick(places), pick(places + 1)};
#else
        return {__builtin_shuffle(low, high, places), __builtin_shuffle(low, high, places + 1)};
#endif
    }

    Pack either() const
    {
        return left | right;
    }

    /// Each pixel blended with its neighbour.
    Channels blend(const Channels& weight) const
    {
        return Channels::of(left).towards(Channels::of(right), weight);
    }
};

} // namespace

Sampler::Sampler(const Image& image, const Transform& toFrame)
{
    const Size full = image.pixelSize();
    // A turned picture is softened anyway, and slow to read when large, so it takes the nearest resolution.
    const float slack = toFrame.b == 0 ? 1.001f : std::numbers::sqrt2_v<float>;
    const Image::Reduction reduction{halvings(full.width * slack, std::hypot(toFrame.a, toFrame.b)),
                                     halvings(full.height * slack, std::hypot(toFrame.c, toFrame.d))};
    m_bitmap = &image.pixels(reduction);

    const float width = std::ldexp(full.width, -reduction.x);
    const float height = std::ldexp(full.height, -reduction.y);
    const Transform toBitmap = Transform{width, 0, 0, -height, 0, height} * toFrame.inverse();
    const Vec2 origin = toBitmap.apply(Vec2(0.5f, 0.5f)) - Vec2(0.5f, 0.5f);
    m_origin = {toFixed(origin.x), toFixed(origin.y)};
    m_stepRight = {toFixed(toBitmap.a), toFixed(toBitmap.b)};
    m_stepDown = {toFixed(toBitmap.c), toFixed(toBitmap.d)};

    // An image shown pixel for pixel would only be blurred by lying between two.
    if (m_stepRight.x == One && m_stepRight.y == 0 && m_stepDown.x == 0 && std::abs(m_stepDown.y) == One) {
        const auto nearest = [](std::int64_t place) { return (place + One / 2 - One / 64) & ~(One - 1); };
        m_origin = {nearest(m_origin.x), nearest(m_origin.y)};
    }
}

std::optional<Pixel> Sampler::plainColor() const
{
    if (m_bitmap->width() == 1 && m_bitmap->height() == 1)
        return *m_bitmap->at(0, 0);
    return std::nullopt;
}

const Pixel* Sampler::row(int x, int y, int count)
{
    const Between rows = between(x, y, count);
    if (!rows.second)
        return rows.first;
    m_row.resize(count + PackSize - 1);
    mix(rows, count);
    return m_row.data();
}

// Upright, a row of the frame lies between the same two rows of the bitmap all along, and the next rows of the frame
// mostly read them again: each is filtered across once, and what is left is to mix the two.
Sampler::Between Sampler::between(int x, int y, int count)
{
    const Fixed start = startAt(x, y);
    const bool onPixels = m_stepRight.x == One && m_stepRight.y == 0 && start.x % One == 0 && start.y % One == 0;
    if (onPixels && start.x >= 0 && start.x / One + count <= m_bitmap->width())
        return {m_bitmap->at(static_cast<int>(start.x / One),
                             std::clamp(static_cast<int>(start.y / One), 0, m_bitmap->height() - 1))};

    if (m_stepRight.y == 0 && m_stepDown.x == 0) {
        const Pack place = Walk(start.y, 0, m_bitmap->height()).next();
        const int row = static_cast<int>(place[0] >> 16);
        const unsigned weight = nearness(place[0]);
        const Pixel* upper = across(row, x, count);
        if (weight == 0)
            return {upper};
        return {upper, across(std::min(row + 1, m_bitmap->height() - 1), x, count), weight};
    }
    m_row.resize(count + PackSize - 1);
    filter(start, count);
    return {m_row.data()};
}

QUILLO_WIDE void Sampler::filter(Fixed start, int count)
{
    const std::uint32_t width = m_bitmap->width();
    const Pixel* upper = m_bitmap->at(0, 0);
    const Pixel* lower = m_bitmap->at(0, std::min(1, m_bitmap->height() - 1));
    Walk across(start.x, m_stepRight.x, m_bitmap->width());
    Walk down(start.y, m_stepRight.y, m_bitmap->height());
    Pixel* out = m_row.data();
    for (int done = 0; done < count; done += PackSize) {
        const Pack x = across.next();
        const Pack y = down.next();
        const auto offsets = std::bit_cast<Offsets>((y >> 16) * width + (x >> 16));
        const auto top = Neighbours::gathered(upper, offsets);
        const auto bottom = Neighbours::gathered(lower, offsets);
        // Between clear pixels, and there are many around most pictures, all that is read is clear.
        Pack result{};
        if (!isZero(top.either() | bottom.either()))
            result = top.blend(weights(x)).towards(bottom.blend(weights(x)), weights(y)).pixels();
        std::memcpy(out + done, &result, sizeof result);
    }
}

QUILLO_WIDE void Sampler::mix(const Between& rows, int count)
{
    const Channels weight = Channels::spread(Pack{} + rows.weight);
    Pixel* out = m_row.data();
    for (int done = 0; done < count; done += PackSize) {
        const Pack top = load(rows.first + done);
        const Pack bottom = load(rows.second + done);
        const Pack result = Channels::of(top).towards(Channels::of(bottom), weight).pixels();
        std::memcpy(out + done, &result, sizeof result);
    }
}

const Pixel* Sampler::across(int row, int x, int count)
{
    Line& line = m_lines[row & 1];
    if (line.row != row)
        line = {row, x, x, std::move(line.pixels)};
    if (x < line.left || x + count > line.right) {
        // What is filtered already stays: a picture's clear edges leave each row of the frame a little more to read.
        const int left = std::min(x, line.left);
        const int right = std::max(x + count, line.right);
        m_spare.resize(right - left + PackSize - 1);
        const Pixel* pixels = m_bitmap->at(0, row);
        across(pixels, left, line.left - left, m_spare.data());
        std::copy(line.pixels.begin(), line.pixels.begin() + (line.right - line.left),
                  m_spare.begin() + (line.left - left));
        across(pixels, line.right, right - line.right, m_spare.data() + (line.right - left));
        std::swap(line.pixels, m_spare);
        line.left = left;
        line.right = right;
    }
    return line.pixels.data() + (x - line.left);
}

QUILLO_WIDE void Sampler::across(const Pixel* pixels, int x, int count, Pixel* out) const
{
    const auto width = static_cast<std::uint32_t>(m_bitmap->width());
    Walk places(m_origin.x + x * m_stepRight.x, m_stepRight.x, m_bitmap->width());
    for (int done = 0; done < count; done += PackSize) {
        const Pack place = places.next();
        const Pack column = place >> 16;
        // Shown larger, or not much smaller, a pack's pixels lie among two packs of the row, which are read whole.
        const std::uint32_t first = std::min(column[0], column[PackSize - 1]);
        const std::uint32_t last = std::max(column[0], column[PackSize - 1]);
        const Neighbours pairs = last - first < 2 * PackSize - 1 && first + 2 * PackSize <= width
                                     ? Neighbours::picked(pixels + first, column - first)
                                     : Neighbours::gathered(pixels, std::bit_cast<Offsets>(column));
        // The blend of two pixels fits in one, so it is kept as pixels.
        const Pack result = pairs.blend(weights(place)).pixels();
        std::memcpy(out + done, &result, sizeof result);
    }
}

std::pair<int, int> Sampler::inked(int x, int y, int count) const
{
    if (m_stepRight.y != 0 || m_stepDown.x != 0)
        return {0, count};
    // Where Walk places a pixel of the frame. It reads that column or row and the next, each unless its weight is 0.
    const auto placed = [](std::int64_t place, int size) {
        return std::clamp<std::int64_t>(place, 0, std::max<std::int64_t>(std::int64_t{size - 1} * One - 1, 0));
    };
    const Fixed start = startAt(x, y);
    const std::int64_t down = placed(start.y, m_bitmap->height());
    const auto row = static_cast<int>(down >> 16);
    const std::int64_t weight = nearness(down);
    const auto inkOf = [&](int line, bool weighed) { return weighed ? m_bitmap->inkOf(line) : std::pair(0, 0); };
    auto [first, last] = inkOf(row, weight < 256);
    const auto [nextFirst, nextLast] = inkOf(std::min(row + 1, m_bitmap->height() - 1), weight > 0);
    if (first == last)
        std::tie(first, last) = std::pair(nextFirst, nextLast);
    else if (nextFirst < nextLast)
        std::tie(first, last) = std::pair(std::min(first, nextFirst), std::max(last, nextLast));
    if (first == last)
        return {0, 0};
    if (first == 0 && last == m_bitmap->width())
        return {0, count};

    // A pixel reads column c and c + 1, the second with a weight of 0 until 0x80 past c and the first from 0x80 before
    // c + 1 on. Where the places of the pixels cross these two edges is worked out, and then checked.
    constexpr std::int64_t Unweighed = 0x80;
    const std::int64_t toFirst = std::int64_t{first - 1} * One + Unweighed;
    const std::int64_t pastLast = std::int64_t{last} * One - Unweighed;
    const auto place = [&](int i) { return placed(start.x + std::int64_t{i} * m_stepRight.x, m_bitmap->width()); };
    const auto crossing = [&](const auto& outside, std::int64_t edge) {
        const auto guess = m_stepRight.x == 0
                               ? 0.0
                               : std::ceil(static_cast<double>(edge - start.x) / static_cast<double>(m_stepRight.x));
        int i = static_cast<int>(std::clamp(guess, 0.0, static_cast<double>(count)));
        for (int tries = 0; tries < 4; ++tries) {
            if (i > 0 && !outside(i - 1))
                --i;
            else if (i < count && outside(i))
                ++i;
            else
                return i;
        }
        int low = 0;
        for (int high = count; low < high;) {
            const int middle = low + (high - low) / 2;
            if (outside(middle))
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    };
    const auto before = [&](int i) { return place(i) < toFirst; };
    const auto beyond = [&](int i) { return place(i) >= pastLast; };
    const auto [from, to] = m_stepRight.x >= 0
                                ? std::pair(crossing(before, toFirst), crossing(std::not_fn(beyond), pastLast))
                                : std::pair(crossing(beyond, pastLast), crossing(std::not_fn(before), toFirst));
    return {from, std::max(from, to)};
}

} // namespace engine

#include "engine/render/Sampler.h"

#include "engine/render/Image.h"
#include "engine/render/Quad.h"

#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr std::int64_t One = 1 << 16;

/// How often `pixels` can be halved and still be as many as `shown`.
int halvings(float pixels, float shown)
{
    constexpr float Slack = 1.001f;
    return static_cast<int>(std::log2(std::max(pixels * Slack / std::max(shown, 1.0f), 1.0f)));
}

std::int64_t toFixed(float value)
{
    constexpr float Far = 1e8f;
    return std::llround(std::fmin(std::fmax(value, -Far), Far) * One);
}

/// The two pixels either side of a place on one axis, and how near it is to the second in 256ths.
struct Neighbours {
    int first = 0;
    int second = 0;
    std::uint32_t weight = 0;

    Neighbours(std::int64_t place, int size)
    {
        const std::int64_t inside = std::clamp<std::int64_t>(place, 0, (size - 1) * One);
        first = static_cast<int>(inside >> 16);
        second = std::min(first + 1, size - 1);
        weight = static_cast<std::uint32_t>(inside >> 8 & 0xFF);
    }
};

} // namespace

Sampler::Sampler(const Image& image, const Transform& toFrame)
{
    const Size full = image.pixelSize();
    const Image::Reduction reduction{halvings(full.width, std::hypot(toFrame.a, toFrame.b)),
                                     halvings(full.height, std::hypot(toFrame.c, toFrame.d))};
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
    const Fixed start{m_origin.x + x * m_stepRight.x + y * m_stepDown.x,
                      m_origin.y + x * m_stepRight.y + y * m_stepDown.y};
    const bool onPixels = m_stepRight.x == One && m_stepRight.y == 0 && start.x % One == 0 && start.y % One == 0;
    if (onPixels && start.x >= 0 && start.x / One + count <= m_bitmap->width())
        return m_bitmap->at(static_cast<int>(start.x / One), Neighbours(start.y, m_bitmap->height()).first);

    m_row.resize(count + 3);
    filterTurned(start, count);
    return m_row.data();
}

[[gnu::flatten]] void Sampler::filterTurned(Fixed start, int count)
{
    const Pixel* pixels = m_bitmap->at(0, 0);
    const int width = m_bitmap->width();
    const int height = m_bitmap->height();
    const Fixed step = m_stepRight;
    Pixel* out = m_row.data();
    for (int done = 0; done < count; done += 4) {
        Quad topLeft{}, topRight{}, bottomLeft{}, bottomRight{}, across{}, down{};
#pragma GCC unroll 4
        for (int i = 0; i < 4; ++i, start.x += step.x, start.y += step.y) {
            const Neighbours columns(start.x, width);
            const Neighbours rows(start.y, height);
            topLeft[i] = pixels[rows.first * width + columns.first];
            topRight[i] = pixels[rows.first * width + columns.second];
            bottomLeft[i] = pixels[rows.second * width + columns.first];
            bottomRight[i] = pixels[rows.second * width + columns.second];
            across[i] = columns.weight;
            down[i] = rows.weight;
        }
        const Channels top = Channels::of(topLeft).towards(Channels::of(topRight), Channels::spread(across));
        const Channels bottom = Channels::of(bottomLeft).towards(Channels::of(bottomRight), Channels::spread(across));
        const Quad result = top.towards(bottom, Channels::spread(down)).pixels();
        std::memcpy(out + done, &result, sizeof result);
    }
}

} // namespace engine

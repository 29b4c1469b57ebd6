#pragma once

#include "engine/render/Bitmap.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#endif

namespace engine {

/// How many pixels are worked on at once.
inline constexpr int PackSize = 8;

/// That many 32-bit values. A processor with registers of half the size handles each half in turn.
using Pack [[gnu::vector_size(4 * PackSize)]] = std::uint32_t;

/// For the loops that most of the drawing goes through: GCC builds them twice, for processors with and without AVX2,
/// and the one that suits the processor is called. (Clang cannot clone a function that it flattens.)
#if defined(__x86_64__) && !defined(__AVX2__) && !defined(__clang__)
#define QUILLO_WIDE [[gnu::target_clones("avx2", "default"), gnu::flatten]]
#else
#define QUILLO_WIDE [[gnu::flatten]]
#endif

/// Whether all are zero. Asked of every few pixels drawn, so it is answered in the vector registers: moving the values
/// out through memory stalls the loop.
inline bool isZero(Pack values)
{
    using Half [[gnu::vector_size(16)]] = std::uint32_t;
    const Half either =
        __builtin_shufflevector(values, values, 0, 1, 2, 3) | __builtin_shufflevector(values, values, 4, 5, 6, 7);
#if defined(__SSE2__)
    const auto bytes = std::bit_cast<__m128i>(either);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())) == 0xFFFF;
#elif defined(__aarch64__)
    return vmaxvq_u32(std::bit_cast<uint32x4_t>(either)) == 0;
#else
    return (either[0] | either[1] | either[2] | either[3]) == 0;
#endif
}

inline Pack load(const Pixel* pixels)
{
    Pack values;
    std::memcpy(&values, pixels, sizeof values);
    return values;
}

/// Each byte widened to a lane.
inline Pack load(const std::uint8_t* values)
{
    using Bytes [[gnu::vector_size(PackSize)]] = std::uint8_t;
    Bytes bytes;
    std::memcpy(&bytes, values, sizeof bytes);
    return __builtin_convertvector(bytes, Pack);
}

/// The channels of a pack of pixels, each widened to 16 bits so that it can be multiplied.
struct Channels {
    using Lanes [[gnu::vector_size(4 * PackSize)]] = std::uint16_t;

    Lanes redBlue;
    Lanes alphaGreen;

    static Channels of(Pack pixels)
    {
        const auto lanes = std::bit_cast<Lanes>(pixels);
        return {lanes & 0xFF, lanes >> 8};
    }

    /// Every channel of a pixel holds that pixel's value.
    static Channels spread(Pack values)
    {
        const auto lanes = std::bit_cast<Lanes>(values | values << 16);
        return {lanes, lanes};
    }

    Pack pixels() const { return std::bit_cast<Pack>(redBlue | alphaGreen << 8); }

    /// 255 counts as one.
    Channels operator*(const Channels& other) const
    {
        const auto product = [](Lanes a, Lanes b) {
            const Lanes rounded = a * b + 128;
            return (rounded + (rounded >> 8)) >> 8;
        };
        return {product(redBlue, other.redBlue), product(alphaGreen, other.alphaGreen)};
    }

    /// Stops at 255.
    Channels operator+(const Channels& other) const
    {
        using Signed [[gnu::vector_size(4 * PackSize)]] = std::int16_t;
        const auto sum = [](Lanes a, Lanes b) {
            const auto total = std::bit_cast<Signed>(a + b);
            return std::bit_cast<Lanes>(total < 255 ? total : 255);
        };
        return {sum(redBlue, other.redBlue), sum(alphaGreen, other.alphaGreen)};
    }

    /// Goes `weight` 256ths of the way to `other`.
    Channels towards(const Channels& other, const Channels& weight) const
    {
        const auto mix = [&](Lanes a, Lanes b) { return ((a << 8) + (b - a) * weight.redBlue + 128) >> 8; };
        return {mix(redBlue, other.redBlue), mix(alphaGreen, other.alphaGreen)};
    }
};

} // namespace engine

#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/PixelRect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Outline;

/// How much of each pixel of an area an outline covers, from 0 to 255.
class Coverage {
public:
    /// The part of a row from its first covered pixel to its last.
    struct Run {
        int left = 0;
        std::span<const std::uint8_t> values;
    };

    Coverage(const Outline& outline, const Transform& toFrame, const PixelRect& area);

    const PixelRect& area() const { return m_area; }
    Run row(int y) const;
    std::size_t bytes() const { return m_values.size(); }

private:
    PixelRect m_area;
    std::vector<std::uint8_t> m_values;
};

} // namespace engine

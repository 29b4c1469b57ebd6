#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/PixelRect.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine {

class Outline;

/// How much of each pixel of an area an outline covers, from 0 to 255.
class Coverage {
public:
    /// The part of a row outside which nothing is covered.
    struct Run {
        int left = 0;
        std::span<const std::uint8_t> values;
        /// Among the values, the part covered in full, if all of it lies between the first and the last value so.
        std::pair<int, int> full;
    };

    Coverage(const Outline& outline, const Transform& toFrame, const PixelRect& area);

    const PixelRect& area() const { return m_area; }
    Run row(int y) const;
    std::size_t bytes() const { return m_values.capacity() + m_rows.size() * sizeof(Row); }

private:
    struct Row {
        int left = 0;
        std::size_t start = 0; ///< Among the values.
        std::size_t length = 0;
        std::pair<int, int> full; ///< As in Run.
    };

    PixelRect m_area;
    std::vector<Row> m_rows;
    std::vector<std::uint8_t> m_values;
};

} // namespace engine

#include "engine/render/Coverage.h"

#include "engine/render/Outline.h"
#include "engine/render/Pack.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

namespace engine {
namespace {

/// Holds, for each pixel, by how much more it is covered than the one to its left. An edge adds the area that lies to
/// its right when it runs down, and takes it away when it runs up; a running sum along a row then gives the coverage.
/// Only the part of each row that edges cross is held, which for a thin or turned shape is far less than the area.
class Accumulator {
public:
    /// The edges, in pixels of an area of that size.
    Accumulator(int width, int height, std::span<const Outline::Edge> edges)
        : m_width(width), m_height(height), m_crossed(height)
    {
        for (const Outline::Edge& edge : edges)
            walk(edge, [this](int row, float left, float right, float) { note(row, left, right); });
        m_starts.reserve(height + 1);
        std::size_t size = 0;
        for (const Columns& crossed : m_crossed) {
            m_starts.push_back(size);
            size += static_cast<std::size_t>(std::max(crossed.end - crossed.first, 0));
        }
        m_changes.assign(size, 0.0f);
        for (const Outline::Edge& edge : edges)
            walk(edge, [this](int row, float left, float right, float down) { add(row, left, right, down); });
    }

    /// Appends the row's coverage from the first pixel that an edge has crossed, and returns that pixel's column. Notes
    /// which of the values appended are covered in full, if they lie together.
    int sumRow(int row, std::vector<std::uint8_t>& values, std::pair<int, int>& full) const
    {
        const int first = std::min(m_crossed[row].first, m_width);
        const int count = std::clamp(m_crossed[row].end, first, m_width) - first;
        values.resize(values.size() + count);
        std::uint8_t* out = values.data() + values.size() - count;

        const float* changes = m_changes.data() + m_starts[row];
        float sum = 0;
        std::uint8_t value = 0;
        Full found;
        for (int x = 0; x < count;) {
            // Inside a large shape, most of a row holds no change.
            if (Pack bits; x + PackSize <= count && (std::memcpy(&bits, changes + x, sizeof bits), isZero(bits))) {
                std::fill_n(out + x, PackSize, value);
                found.note(x, x + PackSize, value);
                x += PackSize;
                continue;
            }
            if (changes[x] != 0) {
                sum += changes[x];
                value = static_cast<std::uint8_t>(std::min(std::abs(sum), 1.0f) * 255.5f);
            }
            found.note(x, x + 1, value);
            out[x++] = value;
        }
        // What is still covered after the last edge reaches beyond the area.
        if (value > 0) {
            values.insert(values.end(), m_width - first - count, value);
            found.note(count, m_width - first, value);
        }
        full = found.part();
        return first;
    }

private:
    /// The values covered in full, as they come from left to right.
    struct Full {
        int first = 0;
        int end = 0;
        bool open = false;  ///< A value not covered in full came after them.
        bool split = false; ///< Then more that are.

        void note(int from, int to, std::uint8_t value)
        {
            if (value != 255) {
                open = end > first;
            } else if (end > first) {
                split = split || open;
                end = to;
            } else {
                std::tie(first, end) = std::pair(from, to);
            }
        }
        std::pair<int, int> part() const { return split ? std::pair(0, 0) : std::pair(first, end); }
    };

    /// The columns of a row that hold changes, up to the one just after the last pixel.
    struct Columns {
        int first = std::numeric_limits<int>::max();
        int end = 0;
    };

    /// Goes through the rows that the edge crosses, with where it lies in each and how far down it runs there.
    template <class Visit>
    void walk(Outline::Edge edge, const Visit& visit) const
    {
        const float direction = edge.from.y < edge.to.y ? 1 : -1;
        if (direction < 0)
            std::swap(edge.from, edge.to);
        const auto [from, to] = edge;
        float y = std::max(from.y, 0.0f);
        const float end = std::min(to.y, static_cast<float>(m_height));
        const float slope = (to.x - from.x) / (to.y - from.y);
        if (!(y < end) || !std::isfinite(slope))
            return;

        float x = from.x + (y - from.y) * slope;
        for (int row = static_cast<int>(y); y < end; ++row) {
            const float nextY = std::min(static_cast<float>(row + 1), end);
            const float nextX = from.x + (nextY - from.y) * slope;
            if (const float left = std::min(x, nextX); left < static_cast<float>(m_width))
                visit(row, left, std::max(x, nextX), (nextY - y) * direction);
            x = nextX;
            y = nextY;
        }
    }

    /// The first column that a crossing of a row between `left` and `right` changes.
    static int firstColumn(float left) { return static_cast<int>(std::max(left, 0.0f)); }

    void note(int row, float left, float right)
    {
        Columns& crossed = m_crossed[row];
        crossed.first = std::min(crossed.first, firstColumn(left));
        const int last = static_cast<int>(std::clamp(right, 0.0f, static_cast<float>(m_width))) + 1;
        crossed.end = std::max(crossed.end, last + 1);
    }

    /// The part of an edge that lies in one row, between `left` and `right`.
    void add(int row, float left, float right, float height)
    {
        int column = firstColumn(left);
        const int first = m_crossed[row].first;
        float* changes = m_changes.data() + m_starts[row];
        constexpr float NearlyUpright = 0.01f;
        if (right <= 0 || right - left < NearlyUpright || (left >= 0 && right <= static_cast<float>(column + 1))) {
            const float spill = std::clamp((left + right) / 2 - static_cast<float>(column), 0.0f, 1.0f);
            changes[column - first] += height * (1 - spill);
            changes[column + 1 - first] += height * spill;
            return;
        }

        // The integral of clamp(t, 0, 1).
        const auto ramp = [](float t) { return t <= 0 ? 0 : t < 1 ? t * t / 2 : t - 0.5f; };
        for (float before = 0; before < 1 && column < m_width; ++column) {
            const auto end = static_cast<float>(column + 1);
            const float covered = end - 1 >= right ? 1 : (ramp(end - left) - ramp(end - right)) / (right - left);
            changes[column - first] += height * (covered - before);
            before = covered;
        }
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<Columns> m_crossed;    ///< For each row, where its changes lie.
    std::vector<std::size_t> m_starts; ///< For each row, where its changes begin.
    std::vector<float> m_changes;
};

} // namespace

Coverage::Coverage(const Outline& outline, const Transform& toFrame, const PixelRect& area) : m_area(area)
{
    m_values.reserve(static_cast<std::size_t>(area.width()) * area.height());
    m_rows.reserve(area.height());
    // In strips, so that a large shape needs little memory on the way.
    constexpr int StripHeight = 64;
    std::vector<Outline::Edge> edges;
    for (int top = area.top; top < area.bottom; top += StripHeight) {
        const int height = std::min(StripHeight, area.bottom - top);
        Transform toStrip = toFrame;
        toStrip.tx -= static_cast<float>(area.left);
        toStrip.ty -= static_cast<float>(top);

        edges.clear();
        // An edge that lies right of the strip, above it or below it changes none of its pixels.
        const auto width = static_cast<float>(area.width());
        const auto rows = static_cast<float>(height);
        for (const Outline::Edge& edge : outline.edges()) {
            const Vec2 from = toStrip.apply(edge.from);
            const Vec2 to = toStrip.apply(edge.to);
            if ((from.x >= width && to.x >= width) || (from.y <= 0 && to.y <= 0) || (from.y >= rows && to.y >= rows))
                continue;
            edges.push_back({from, to});
        }
        const Accumulator accumulator(area.width(), height, edges);
        for (int row = 0; row < height; ++row) {
            const std::size_t start = m_values.size();
            std::pair<int, int> full;
            const int left = area.left + accumulator.sumRow(row, m_values, full);
            m_rows.push_back({left, start, m_values.size() - start, full});
        }
    }
}

Coverage::Run Coverage::row(int y) const
{
    const Row& row = m_rows[y - m_area.top];
    return {row.left, std::span(m_values).subspan(row.start, row.length), row.full};
}

} // namespace engine

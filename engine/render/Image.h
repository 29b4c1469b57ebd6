#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Bitmap.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

/// A PNG among the assets. Its size is known at once; it is decoded when first drawn, and kept in full only if it
/// has been asked for in more than half its resolution.
class Image {
public:
    static constexpr float PixelsPerUnit = 2;

    /// How often the width and the height are halved.
    struct Reduction {
        int x = 0;
        int y = 0;

        bool operator==(const Reduction&) const = default;
        bool operator<(const Reduction& other) const { return std::pair(x, y) < std::pair(other.x, other.y); }
    };

    /// The cached image, which lives as long as the program. A missing one has size zero and is logged once.
    static const Image& named(std::string_view name);
    /// The same by its path, which any thread may ask for.
    static const Image& at(const std::string& path);

    explicit Image(std::string path);

    Size pixelSize() const { return m_pixelSize; }
    /// In design units.
    Size size() const { return {m_pixelSize.width / PixelsPerUnit, m_pixelSize.height / PixelsPerUnit}; }

    /// An image of one colour comes as a single pixel, and so does one that cannot be decoded: a clear one.
    /// Several threads may ask at once.
    const Bitmap& pixels(Reduction reduction) const;
    /// The part that is not clear, in design units from the bottom-left corner, to about a unit; found once.
    Rect inkBox() const;

private:
    Bitmap decode(Reduction reduction) const;
    /// Halves a bitmap that is held, step by step, and keeps each step.
    const Bitmap& reduce(Reduction from, Reduction to) const;

    std::string m_path;
    Size m_pixelSize;
    mutable std::mutex m_mutex;
    mutable std::map<Reduction, Bitmap> m_bitmaps;
    mutable std::optional<Rect> m_inkBox;
};

} // namespace engine

#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Bitmap.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

/// A PNG among the assets. Its size is known at once; it is decoded when first drawn, and kept in full only if it
/// has been asked for in more than half its resolution. Its pixels are kept while something uses it (ImageUse), and
/// given back once nothing has used it for three seconds of play: a pop-up that is opened again soon finds them still
/// decoded.
class Image {
public:
    static constexpr float PixelsPerUnit = 2;
    /// Pictures of this many pixels or more take long enough to decode to hold up a frame.
    static constexpr float LargePixelCount = 400'000;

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

    using FirstUse = std::function<void(const Image&)>;
    /// Called on the main thread whenever a large picture that nothing used gets a user, and at once for each that
    /// has users now. An empty one stops the calls.
    static void onFirstUseOfLarge(FirstUse handler);

    explicit Image(std::string path);

    Size pixelSize() const { return m_pixelSize; }
    /// In design units.
    Size size() const { return {m_pixelSize.width / PixelsPerUnit, m_pixelSize.height / PixelsPerUnit}; }
    bool isLarge() const { return m_pixelSize.width * m_pixelSize.height >= LargePixelCount; }

    /// An image of one colour comes as a single pixel, and so does one that cannot be decoded: a clear one.
    /// Several threads may ask at once.
    const Bitmap& pixels(Reduction reduction) const;
    /// The part that is not clear, in design units from the bottom-left corner, to about a unit; found once.
    Rect inkBox() const;
    /// Decodes it at that reduction, unless nothing uses it any longer.
    void preload(Reduction reduction) const;
    /// The bytes of the pixels that all images hold.
    static std::size_t heldBytesOfAll();
    /// Whether a large picture has given back its pixels since this was last asked.
    static bool takeLargeGivenBack();
    /// Counts a step of play, after which the pictures that have been unused long enough give back their pixels. The
    /// main thread calls it.
    static void ageUnused();

private:
    friend class ImageUse;

    void addUser() const;
    void dropUser() const;
    void giveBack() const;
    void noteGivenBack(const std::map<Reduction, Bitmap>& unused) const;
    Bitmap decode(Reduction reduction) const;
    /// Halves a bitmap that is held, step by step, and keeps each step.
    const Bitmap& reduce(Reduction from, Reduction to) const;
    /// Decodes or reduces what it lacks; the caller holds the mutex.
    const Bitmap& held(Reduction reduction) const;

    std::string m_path;
    Size m_pixelSize;
    mutable std::atomic<int> m_users = 0;
    mutable std::uint64_t m_unusedSince = 0; ///< The step in which its last user went.
    mutable std::mutex m_mutex;
    mutable std::map<Reduction, Bitmap> m_bitmaps;
    mutable std::optional<Rect> m_inkBox;
};

/// Keeps an image's pixels from being given back while it lives. What shows a picture holds one.
class ImageUse {
public:
    ImageUse() = default;
    explicit ImageUse(const Image& image);
    ImageUse(const ImageUse& other);
    ImageUse& operator=(const ImageUse& other);
    ~ImageUse();

    const Image* get() const { return m_image; }
    const Image* operator->() const { return m_image; }

private:
    const Image* m_image = nullptr;
};

} // namespace engine

#include "engine/render/Image.h"

#include "engine/base/Log.h"
#include "engine/render/Png.h"
#include "engine/storage/Files.h"

#include <unordered_map>

namespace engine {
namespace {

Bitmap singlePixel(Pixel pixel)
{
    Bitmap bitmap;
    bitmap.reset({0, 0, 1, 1});
    *bitmap.at(0, 0) = pixel;
    return bitmap;
}

/// An image's pixels never change, and where they are clear nothing need be drawn.
Bitmap withInk(Bitmap bitmap)
{
    bitmap.findInk();
    return bitmap;
}

} // namespace

const Image& Image::named(std::string_view name)
{
    return at(files().assetPath(name));
}

const Image& Image::at(const std::string& path)
{
    static std::mutex mutex;
    static std::unordered_map<std::string, Image> cache;
    const std::scoped_lock lock(mutex);
    return cache.try_emplace(path, path).first->second;
}

Image::Image(std::string path) : m_path(std::move(path))
{
    if (const std::optional<Size> size = png::readSize(m_path))
        m_pixelSize = *size;
    else
        logError("Cannot load the image %s", m_path.c_str());
}

const Bitmap& Image::pixels(Reduction reduction) const
{
    const std::scoped_lock lock(m_mutex);
    const auto held = std::find_if(m_bitmaps.rbegin(), m_bitmaps.rend(), [&](const auto& entry) {
        return entry.first.x <= reduction.x && entry.first.y <= reduction.y;
    });
    if (held != m_bitmaps.rend())
        return reduce(held->first, reduction);

    // No smaller than half, or a picture that grows from nothing would be decoded again at every doubling.
    const Reduction decoded{std::min(reduction.x, 1), std::min(reduction.y, 1)};
    m_bitmaps[decoded] = decode(decoded);
    return reduce(decoded, reduction);
}

const Bitmap& Image::reduce(Reduction from, Reduction to) const
{
    if (from == to)
        return m_bitmaps[to];
    const Reduction next{std::min(from.x + 1, to.x), std::min(from.y + 1, to.y)};
    m_bitmaps.try_emplace(next, withInk(m_bitmaps[from].halved(next.x > from.x, next.y > from.y)));
    return reduce(next, to);
}

Bitmap Image::decode(Reduction reduction) const
{
    std::optional<Bitmap> bitmap = png::read(m_path, reduction.x > 0, reduction.y > 0);
    if (!bitmap) {
        logError("Cannot decode the image %s", m_path.c_str());
        return singlePixel(0);
    }
    return bitmap->isPlain() ? singlePixel(*bitmap->at(0, 0)) : withInk(std::move(*bitmap));
}

} // namespace engine

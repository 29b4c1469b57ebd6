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

Bitmap reduce(Bitmap bitmap, int timesX, int timesY)
{
    for (; timesX > 0 || timesY > 0; --timesX, --timesY)
        bitmap = bitmap.halved(timesX > 0, timesY > 0);
    return bitmap;
}

} // namespace

const Image& Image::named(std::string_view name)
{
    static std::unordered_map<std::string, Image> cache;
    const std::string path = files().assetPath(name);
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
    if (const auto found = m_bitmaps.find(reduction); found != m_bitmaps.end())
        return found->second;

    for (auto held = m_bitmaps.rbegin(); held != m_bitmaps.rend(); ++held) {
        const int timesX = reduction.x - held->first.x;
        const int timesY = reduction.y - held->first.y;
        if (timesX >= 0 && timesY >= 0)
            return m_bitmaps[reduction] = reduce(held->second, timesX, timesY);
    }

    return m_bitmaps[reduction] = decode(reduction);
}

Bitmap Image::decode(Reduction reduction) const
{
    std::optional<Bitmap> bitmap = png::read(m_path, reduction.x > 0, reduction.y > 0);
    if (!bitmap) {
        logError("Cannot decode the image %s", m_path.c_str());
        return singlePixel(0);
    }
    if (bitmap->isPlain())
        return singlePixel(*bitmap->at(0, 0));
    return reduce(std::move(*bitmap), reduction.x - 1, reduction.y - 1);
}

} // namespace engine

#include "engine/render/Image.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <array>
#include <fstream>
#include <unordered_map>

namespace engine {
namespace {

/// A PNG starts with a fixed signature, followed by its width and height.
std::optional<Size> readPngSize(const std::string& path)
{
    constexpr std::string_view Signature("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    std::array<char, Signature.size() + 8> header{};
    if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size()) ||
        std::string_view(header.data(), Signature.size()) != Signature)
        return std::nullopt;

    const auto bigEndian = [&](std::size_t start) {
        std::uint32_t value = 0;
        for (std::size_t i = start; i < start + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(header[i]);
        return static_cast<float>(value);
    };
    return Size(bigEndian(Signature.size()), bigEndian(Signature.size() + 4));
}

Bitmap singlePixel(Pixel pixel)
{
    Bitmap bitmap;
    bitmap.reset({0, 0, 1, 1});
    *bitmap.at(0, 0) = pixel;
    return bitmap;
}

Bitmap reduce(const Bitmap& bitmap, int timesX, int timesY)
{
    Bitmap smaller = bitmap.halved(timesX > 0, timesY > 0);
    while (--timesX, --timesY, timesX > 0 || timesY > 0)
        smaller = smaller.halved(timesX > 0, timesY > 0);
    return smaller;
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
    if (const std::optional<Size> size = readPngSize(m_path))
        m_pixelSize = *size;
    else
        logError("Cannot load the image %s", m_path.c_str());
}

const Bitmap& Image::pixels(Reduction reduction) const
{
    if (const auto found = m_bitmaps.find(reduction); found != m_bitmaps.end())
        return found->second;

    for (auto held = m_bitmaps.rbegin(); held != m_bitmaps.rend(); ++held) {
        const int timesX = reduction.x - held->first.x;
        const int timesY = reduction.y - held->first.y;
        if (timesX >= 0 && timesY >= 0)
            return m_bitmaps[reduction] = reduce(held->second, timesX, timesY);
    }

    Bitmap full = decode();
    if (full.isPlain()) {
        m_bitmaps[{}] = singlePixel(*full.at(0, 0));
        return pixels(reduction);
    }
    return m_bitmaps[reduction] = reduction == Reduction() ? std::move(full) : reduce(full, reduction.x, reduction.y);
}

Bitmap Image::decode() const
{
    if (std::optional<Bitmap> bitmap = Bitmap::readPng(m_path))
        return std::move(*bitmap);
    logError("Cannot decode the image %s", m_path.c_str());
    return singlePixel(0);
}

} // namespace engine

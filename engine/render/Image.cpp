#include "engine/render/Image.h"

#include "engine/base/Log.h"
#include "engine/render/Png.h"
#include "engine/storage/Files.h"

#include <deque>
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

/// Every image that has been asked for. None is ever removed, so each stays where it is.
struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, Image> images;
};

Cache& cache()
{
    static Cache cache;
    return cache;
}

std::mutex firstUseMutex;
Image::FirstUse firstUse;
std::atomic<bool> largeGivenBack = false;

constexpr std::uint64_t StepsBeforeGivingBack = 180;
std::uint64_t stepsTaken = 0;
/// The pictures whose last user went, and the step in which it did, the earliest first.
std::deque<std::pair<const Image*, std::uint64_t>> unusedPictures;

} // namespace

const Image& Image::named(std::string_view name)
{
    return at(files().assetPath(name));
}

const Image& Image::at(const std::string& path)
{
    Cache& all = cache();
    const std::scoped_lock lock(all.mutex);
    return all.images.try_emplace(path, path).first->second;
}

void Image::onFirstUseOfLarge(FirstUse handler)
{
    const std::scoped_lock lock(firstUseMutex);
    firstUse = std::move(handler);
    if (!firstUse)
        return;
    Cache& all = cache();
    const std::scoped_lock images(all.mutex);
    for (const auto& [path, image] : all.images) {
        if (image.isLarge() && image.m_users > 0)
            firstUse(image);
    }
}

std::size_t Image::heldBytesOfAll()
{
    Cache& all = cache();
    const std::scoped_lock images(all.mutex);
    std::size_t bytes = 0;
    for (const auto& [path, image] : all.images) {
        const std::scoped_lock lock(image.m_mutex);
        for (const auto& [reduction, bitmap] : image.m_bitmaps)
            bytes +=
                static_cast<std::size_t>(bitmap.width()) * static_cast<std::size_t>(bitmap.height()) * sizeof(Pixel);
    }
    return bytes;
}

bool Image::takeLargeGivenBack()
{
    return largeGivenBack.exchange(false);
}

void Image::ageUnused()
{
    ++stepsTaken;
    while (!unusedPictures.empty() && unusedPictures.front().second + StepsBeforeGivingBack <= stepsTaken) {
        const auto [image, since] = unusedPictures.front();
        unusedPictures.pop_front();
        // One that was used again, and perhaps left again later, has another turn or none.
        if (image->m_users == 0 && image->m_unusedSince == since)
            image->giveBack();
    }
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
    return held(reduction);
}

void Image::preload(Reduction reduction) const
{
    std::map<Reduction, Bitmap> unused;
    {
        const std::scoped_lock lock(m_mutex);
        if (m_users > 0)
            held(reduction);
        // The last user may have gone meanwhile, and left it to this thread to give the pixels back.
        if (m_users == 0)
            unused.swap(m_bitmaps);
    }
    noteGivenBack(unused);
}

const Bitmap& Image::held(Reduction reduction) const
{
    const auto kept = std::find_if(m_bitmaps.rbegin(), m_bitmaps.rend(), [&](const auto& entry) {
        return entry.first.x <= reduction.x && entry.first.y <= reduction.y;
    });
    if (kept != m_bitmaps.rend())
        return reduce(kept->first, reduction);

    // No smaller than half, or a picture that grows from nothing would be decoded again at every doubling.
    const Reduction decoded{std::min(reduction.x, 1), std::min(reduction.y, 1)};
    m_bitmaps[decoded] = decode(decoded);
    return reduce(decoded, reduction);
}

Rect Image::inkBox() const
{
    if (const std::scoped_lock lock(m_mutex); m_inkBox)
        return *m_inkBox;
    // At half the size a pixel is a unit.
    const Bitmap& bitmap = pixels({1, 1});
    const PixelRect area = bitmap.area();
    PixelRect ink{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        const auto [first, last] = bitmap.inkOf(y);
        // One pixel stands for a plain image.
        const bool clear = first >= last || (area.width() == 1 && (*bitmap.at(first, y) >> 24) == 0);
        if (!clear)
            ink = {std::min(ink.left, first), std::min(ink.top, y), std::max(ink.right, last), y + 1};
    }
    Rect box;
    if (!ink.isEmpty()) {
        const float across = size().width / static_cast<float>(area.width());
        const float up = size().height / static_cast<float>(area.height());
        box = {{static_cast<float>(ink.left - area.left) * across, static_cast<float>(area.bottom - ink.bottom) * up},
               {static_cast<float>(ink.width()) * across, static_cast<float>(ink.height()) * up}};
    }
    const std::scoped_lock lock(m_mutex);
    return *(m_inkBox = box);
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

void Image::addUser() const
{
    if (m_users++ > 0 || !isLarge())
        return;
    const std::scoped_lock lock(firstUseMutex);
    if (firstUse)
        firstUse(*this);
}

void Image::dropUser() const
{
    if (--m_users > 0)
        return;
    m_unusedSince = stepsTaken;
    unusedPictures.emplace_back(this, stepsTaken);
}

void Image::giveBack() const
{
    std::map<Reduction, Bitmap> unused;
    {
        // Rather than wait while the preloader decodes it, this leaves the pixels to the preloader.
        const std::unique_lock lock(m_mutex, std::try_to_lock);
        if (!lock.owns_lock())
            return;
        if (m_users == 0)
            unused.swap(m_bitmaps);
    }
    noteGivenBack(unused);
}

void Image::noteGivenBack(const std::map<Reduction, Bitmap>& unused) const
{
    if (isLarge() && !unused.empty())
        largeGivenBack = true;
}

ImageUse::ImageUse(const Image& image) : m_image(&image)
{
    m_image->addUser();
}

ImageUse::ImageUse(const ImageUse& other) : m_image(other.m_image)
{
    if (m_image)
        m_image->addUser();
}

ImageUse& ImageUse::operator=(const ImageUse& other)
{
    if (other.m_image)
        other.m_image->addUser();
    if (m_image)
        m_image->dropUser();
    m_image = other.m_image;
    return *this;
}

ImageUse::~ImageUse()
{
    if (m_image)
        m_image->dropUser();
}

} // namespace engine

#include "engine/render/Bitmap.h"

#include "engine/base/Owned.h"
#include "engine/storage/Files.h"

#include <cairo.h>

namespace engine {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

Surface viewOf(const Bitmap& bitmap, cairo_format_t format)
{
    auto* bytes =
        reinterpret_cast<unsigned char*>(const_cast<Pixel*>(bitmap.at(bitmap.area().left, bitmap.area().top)));
    const int stride = bitmap.width() * static_cast<int>(sizeof(Pixel));
    return Surface(cairo_image_surface_create_for_data(bytes, format, bitmap.width(), bitmap.height(), stride));
}

Pixel average(Pixel a, Pixel b, Pixel c, Pixel d)
{
    constexpr Pixel Alternate = 0x00FF00FF;
    const auto mean = [&](int shift) {
        const Pixel sum = (a >> shift & Alternate) + (b >> shift & Alternate) + (c >> shift & Alternate) +
                          (d >> shift & Alternate) + 0x00020002;
        return (sum >> 2 & Alternate) << shift;
    };
    return mean(0) | mean(8);
}

} // namespace

std::optional<Bitmap> Bitmap::readPng(const std::string& path)
{
    const Surface file(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(file.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;

    Bitmap bitmap;
    bitmap.reset({0, 0, cairo_image_surface_get_width(file.get()), cairo_image_surface_get_height(file.get())});
    const Owned<cairo_t, cairo_destroy> context(cairo_create(viewOf(bitmap, CAIRO_FORMAT_ARGB32).get()));
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(context.get(), file.get(), 0, 0);
    cairo_paint(context.get());
    return bitmap;
}

bool Bitmap::writePng(const std::string& path) const
{
    const auto append = [](void* text, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    const Surface view = viewOf(*this, CAIRO_FORMAT_RGB24);
    return cairo_surface_write_to_png_stream(view.get(), append, &png) == CAIRO_STATUS_SUCCESS &&
           writeFileSafely(path, png);
}

void Bitmap::reset(const PixelRect& area)
{
    m_area = area;
    m_pixels.assign(static_cast<std::size_t>(width()) * height(), 0);
}

Bitmap Bitmap::halved(bool columns, bool rows) const
{
    const int shiftX = columns ? 1 : 0;
    const int shiftY = rows ? 1 : 0;
    Bitmap half;
    half.reset({0, 0, (width() + shiftX) >> shiftX, (height() + shiftY) >> shiftY});
    for (int y = 0; y < half.height(); ++y) {
        const Pixel* upper = at(0, y << shiftY);
        const Pixel* lower = at(0, std::min((y << shiftY) + shiftY, height() - 1));
        Pixel* row = half.at(0, y);
        for (int x = 0, count = half.width(), last = width() - 1; x < count; ++x) {
            const int left = x << shiftX;
            const int right = std::min(left + shiftX, last);
            row[x] = average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

bool Bitmap::isPlain() const
{
    return std::ranges::all_of(m_pixels, [&](Pixel pixel) { return pixel == m_pixels.front(); });
}

} // namespace engine

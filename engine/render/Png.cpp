/*
 * Reads PNG files row by row into premultiplied pixels, and writes bitmaps as PNG. Both reading
 * functions go on only once readHeader has succeeded, since the size and the rows depend on what
 * it sets up. Rows then come from the top down, and each strip of one or two becomes one row of
 * the result.
 */
#include "engine/render/Png.h"

#include "engine/base/Log.h"
#include "engine/base/Owned.h"
#include "engine/render/Spans.h"
#include "engine/storage/Files.h"

#include <png.h>

#include <bit>

namespace engine::png {
namespace {

static_assert(std::endian::native == std::endian::little, "a Pixel's bytes are taken to be blue, green, red, alpha");

/// libpng leaves a failed call by longjmp, so each is made from a function that holds nothing with a destructor.
class Reader {
public:
    explicit Reader(const std::string& path) : m_file(std::fopen(path.c_str(), "rbe")) {}
    ~Reader() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool readHeader()
    {
        // m_info is also null when m_png could not be made, so this covers both.
        if (!m_file || !m_info)
            return false;
        // The jump target is gone once this function returns, so readRow sets its own.
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        constexpr png_uint_32 LongestSide = 8192;
        // Set before the header is read, so that a larger picture already fails there.
        png_set_user_limits(m_png, LongestSide, LongestSide);
        png_init_io(m_png, m_file.get());
        png_read_info(m_png, m_info);
        // Whether the file holds a palette, grey or 16 bits, a row comes out as four bytes a
        // pixel, as readRow's cast to Pixel needs. The filler applies only where the file has no
        // alpha.
        png_set_expand(m_png);
        png_set_strip_16(m_png);
        png_set_gray_to_rgb(m_png);
        png_set_add_alpha(m_png, 0xFF, PNG_FILLER_AFTER);
        png_set_bgr(m_png);
        return png_get_interlace_type(m_png, m_info) == PNG_INTERLACE_NONE;
    }

    bool readRow(Pixel* row)
    {
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        png_read_row(m_png, reinterpret_cast<png_bytep>(row), nullptr);
        spans::premultiply(row, width());
        return true;
    }

    int width() const { return static_cast<int>(png_get_image_width(m_png, m_info)); }
    int height() const { return static_cast<int>(png_get_image_height(m_png, m_info)); }

private:
    static void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void ignoreWarning(png_structp, png_const_charp) {}

    Owned<std::FILE, std::fclose> m_file;
    // Must stay above m_info, whose initializer uses it.
    png_structp m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    png_infop m_info = png_create_info_struct(m_png);
};

} // namespace

std::optional<Size> readSize(const std::string& path)
{
    Reader reader(path);
    if (!reader.readHeader())
        return std::nullopt;
    return Size(static_cast<float>(reader.width()), static_cast<float>(reader.height()));
}

std::optional<Bitmap> read(const std::string& path, bool halveColumns, bool halveRows)
{
    Reader reader(path);
    if (!reader.readHeader())
        return std::nullopt;

    const int columnsEach = halveColumns ? 2 : 1;
    const int rowsEach = halveRows ? 2 : 1;
    Bitmap bitmap;
    // Rounded up to keep an odd last row or column: 5 rows halved make (5 + 1) / 2 = 3, the last
    // from a strip of min(2, 5 - 4) = 1 row.
    bitmap.reset({0, 0, (reader.width() + columnsEach - 1) / columnsEach, (reader.height() + rowsEach - 1) / rowsEach});
    Bitmap strip;
    for (int y = 0; y < bitmap.height(); ++y) {
        strip.reset({0, 0, reader.width(), std::min(rowsEach, reader.height() - y * rowsEach)});
        for (int row = 0; row < strip.height(); ++row) {
            if (!reader.readRow(strip.at(0, row)))
                return std::nullopt;
        }
        std::copy_n(strip.halved(halveColumns, halveRows).at(0, 0), bitmap.width(), bitmap.at(0, y));
    }
    return bitmap;
}

bool write(const Bitmap& bitmap, const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width();
    image.height = bitmap.height();
    // Plain BGRA suits premultiplied pixels only because both are the same at full alpha.
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound, which the write replaces with the true length.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto bytes = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&image, bytes.get(), &size, 0, bitmap.at(0, 0), 0, nullptr)) {
        logError("Cannot write %s: %s", path.c_str(), image.message);
        return false;
    }
    return writeFileSafely(path, {bytes.get(), size});
}

} // namespace engine::png

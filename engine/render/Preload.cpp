#include "engine/render/Preload.h"

#include "engine/render/Image.h"

#include <filesystem>

namespace engine {

void preloadLargeImages(const std::stop_token& stop, const std::string& folder)
{
    constexpr float LargePixelCount = 400'000;
    std::error_code error;
    for (std::filesystem::directory_iterator file(folder, error); file != end(file); file.increment(error)) {
        if (stop.stop_requested())
            return;
        if (file->path().extension() != ".png")
            continue;
        const Image& image = Image::at(file->path());
        if (image.pixelSize().width * image.pixelSize().height < LargePixelCount)
            continue;
        // In full as well: whatever bounces is larger than its design size for a moment.
        image.pixels({0, 0});
        image.pixels({1, 1});
    }
}

} // namespace engine

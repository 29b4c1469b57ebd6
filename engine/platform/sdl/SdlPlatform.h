#pragma once

#include "engine/platform/Platform.h"

#include <memory>

namespace engine {

/// In a smaller window the game's texts would be too small to read.
inline constexpr int SmallestWindowWidth = 300;
inline constexpr int SmallestWindowHeight = 400;

struct WindowOptions {
    /// Without one, the window is 768 x 1024, or the largest 3:4 size that fits the display.
    std::optional<Size> size = {};
    /// The picture's, whatever the window's shape: the game's design area.
    Size shape = {3, 4};
    std::string iconPath = {};
};

/// A real window with sound.
std::unique_ptr<Platform> makeSdlPlatform(const WindowOptions& options);

/// Draws a canvas with the real renderer but without a window or a display, and writes it as a PNG.
bool renderToFile(const Canvas& canvas, Size designSize, Size frameSize, const std::string& path);

} // namespace engine

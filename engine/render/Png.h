#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Bitmap.h"

#include <optional>
#include <string>

namespace engine::png {

/// In pixels, from the file's header alone.
std::optional<Size> readSize(const std::string& path);

/// Halves the picture as it is read (see Bitmap::halved), so that it never lies in memory at its full size.
/// Interlaced files cannot be read this way, and are refused.
std::optional<Bitmap> read(const std::string& path, bool halveColumns = false, bool halveRows = false);

/// The bitmap must be opaque. A failure is logged.
bool write(const Bitmap& bitmap, const std::string& path);

} // namespace engine::png

#pragma once

#include <stop_token>
#include <string>

namespace engine {

/// Decodes those pictures in a folder that are so large that their first drawing would hold up a frame. It takes a
/// few tenths of a second, and is meant for a thread of its own.
void preloadLargeImages(const std::stop_token& stop, const std::string& folder);

} // namespace engine

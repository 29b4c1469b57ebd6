#pragma once

#include <string>

namespace engine {

/// Hands the address to the desktop's opener, without a shell and without waiting for it. A failure is logged.
void openOnDesktop(std::string url);

} // namespace engine

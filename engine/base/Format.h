#pragma once

#include <string>

namespace engine {

/// printf into a string, with the same digits and decimal point under every locale.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

} // namespace engine

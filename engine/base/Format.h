#pragma once

#include <cstdarg>
#include <string>

namespace engine {

/// printf into a string, with the same digits and decimal point under every locale.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);
/// The same, for a function that has taken the arguments itself.
[[gnu::format(printf, 1, 0)]] std::string formatTextList(const char* format, std::va_list arguments);

} // namespace engine

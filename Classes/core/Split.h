#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillo {

/// Two delimiters in a row give an empty piece; one at the end gives none.
std::vector<std::string> split(std::string_view text, char delimiter);

} // namespace quillo

/*
 * Cuts the text by stepping from one delimiter to the next: "a,,b," gives "a", "" and "b".
 */
#include "core/Split.h"

#include <algorithm>

namespace quillo {

std::vector<std::string> split(std::string_view text, char delimiter)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // With no delimiter left, npos becomes the text's end.
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace quillo

#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// The length in bytes of the longest start of a UTF-8 text that ends between two letters and holds at most `most`
/// code points. A letter is what a reader takes for one: a grapheme cluster, in which an Indic consonant, its virama
/// and the consonant after them make one conjunct, and an emoji joined to others by joiners makes one picture.
std::size_t wholeLettersWithin(std::string_view text, std::size_t most);

} // namespace engine

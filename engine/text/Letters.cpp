#include "engine/text/Letters.h"

#include <pango/pango.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace engine {

namespace {

using Range = std::pair<gunichar, gunichar>;

// The scripts in which a virama before a consonant makes a conjunct of the two, and their consonants. Unicode's rule
// lists six of them; Kannada and Gurmukhi join the same way, into a subscript form. Tamil's virama ends a letter of its
// own, a consonant without its vowel.
constexpr std::array<gunichar, 8> Viramas{0x094D, 0x09CD, 0x0A4D, 0x0ACD, 0x0B4D, 0x0C4D, 0x0CCD, 0x0D4D};
constexpr Range Consonants[] = {
    {0x0915, 0x0939}, {0x0958, 0x095F}, {0x0978, 0x097F},                                     // Devanagari
    {0x0995, 0x09A8}, {0x09AA, 0x09B0}, {0x09B2, 0x09B2}, {0x09B6, 0x09B9}, {0x09DC, 0x09DD}, // Bengali
    {0x09DF, 0x09DF}, {0x09F0, 0x09F1},                                                       //
    {0x0A15, 0x0A39}, {0x0A59, 0x0A5E},                                                       // Gurmukhi
    {0x0A95, 0x0AA8}, {0x0AAA, 0x0AB0}, {0x0AB2, 0x0AB3}, {0x0AB5, 0x0AB9}, {0x0AF9, 0x0AF9}, // Gujarati
    {0x0B15, 0x0B28}, {0x0B2A, 0x0B30}, {0x0B32, 0x0B33}, {0x0B35, 0x0B39}, {0x0B5C, 0x0B5D}, // Oriya
    {0x0B5F, 0x0B5F}, {0x0B71, 0x0B71},                                                       //
    {0x0C15, 0x0C28}, {0x0C2A, 0x0C39}, {0x0C58, 0x0C5A},                                     // Telugu
    {0x0C95, 0x0CB9}, {0x0CDE, 0x0CDE},                                                       // Kannada
    {0x0D15, 0x0D3A},                                                                         // Malayalam
};
constexpr gunichar ZeroWidthJoiner = 0x200D;

bool isVirama(gunichar c)
{
    return std::ranges::find(Viramas, c) != Viramas.end();
}

bool isConsonant(gunichar c)
{
    return std::ranges::any_of(Consonants, [c](Range range) { return range.first <= c && c <= range.second; });
}

/// A nukta, a nasal sign or a joiner, which may stand between a consonant and its virama or after the virama.
bool isMark(gunichar c)
{
    const GUnicodeType type = g_unichar_type(c);
    return c == ZeroWidthJoiner || type == G_UNICODE_NON_SPACING_MARK || type == G_UNICODE_ENCLOSING_MARK;
}

/// Whether the consonant at `at` joins the letter before it: a consonant, then marks of which at least one is a virama.
bool continuesConjunct(const std::vector<gunichar>& text, std::size_t at)
{
    if (!isConsonant(text[at]))
        return false;
    bool joined = false;
    for (std::size_t i = at; i-- > 0;) {
        if (isVirama(text[i]))
            joined = true;
        else if (!isMark(text[i]))
            return joined && isConsonant(text[i]);
    }
    return false;
}

} // namespace

std::size_t wholeLettersWithin(std::string_view text, std::size_t most)
{
    if (text.empty() || !g_utf8_validate_len(text.data(), std::ssize(text), nullptr)) {
        // Not text: cut at a code point, as near the limit as it allows.
        std::size_t end = 0;
        for (std::size_t count = 0; end < text.size(); ++end) {
            if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && count++ == most)
                break;
        }
        return end;
    }

    std::vector<gunichar> characters;
    std::vector<std::size_t> starts;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        starts.push_back(static_cast<std::size_t>(at - text.data()));
        characters.push_back(g_utf8_get_char(at));
    }
    starts.push_back(text.size());

    // The break rules of Pango's version may predate the one for Indic conjuncts, which is applied here.
    std::vector<PangoLogAttr> breaks(characters.size() + 1);
    pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, pango_language_get_default(), breaks.data(),
                        static_cast<int>(breaks.size()));
    std::size_t end = 0;
    for (std::size_t i = 1; i <= std::min(most, characters.size()); ++i) {
        if (breaks[i].is_cursor_position && (i == characters.size() || !continuesConjunct(characters, i)))
            end = starts[i];
    }
    return end;
}

} // namespace engine

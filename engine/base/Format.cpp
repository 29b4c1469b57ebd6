/*
 * Formats in two passes under the neutral "C" locale: the first only measures, the second writes.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <clocale>
#include <cstdio>

namespace engine {

std::string formatText(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = formatTextList(format, arguments);
    va_end(arguments);
    return text;
}

std::string formatTextList(const char* format, std::va_list arguments)
{
    // The JVM sets the process's locale from the environment.
    static const locale_t neutral = newlocale(LC_ALL_MASK, "C", nullptr);
    // Switches this thread alone, so the old locale has to be put back before returning.
    const locale_t previous = uselocale(neutral);

    // Reading a va_list uses it up, so the measuring pass gets a copy.
    std::va_list copy;
    va_copy(copy, arguments);
    // A failed measurement is negative and counts as length 0.
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, copy), 0), '\0');
    va_end(copy);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);

    uselocale(previous);
    return text;
}

} // namespace engine

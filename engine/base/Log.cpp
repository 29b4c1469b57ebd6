#include "engine/base/Log.h"

#include "engine/base/Format.h"

#include <cstdio>

namespace engine {

namespace {

bool verboseLog = false;
LogSink logSink;

/// What a lead byte of UTF-8 starts: the length of the sequence, and the range of its second byte, which also rules
/// out overlong forms, surrogates and code points past U+10FFFF. A length of 0 is no sequence.
struct Sequence {
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

Sequence ledBy(unsigned char lead)
{
    if (lead < 0x80)
        return {.length = 1};
    if (lead < 0xC2)
        return {};
    if (lead < 0xE0)
        return {.length = 2};
    if (lead == 0xE0)
        return {.length = 3, .low = 0xA0};
    if (lead == 0xED)
        return {.length = 3, .high = 0x9F};
    if (lead < 0xF0)
        return {.length = 3};
    if (lead == 0xF0)
        return {.length = 4, .low = 0x90};
    if (lead < 0xF4)
        return {.length = 4};
    if (lead == 0xF4)
        return {.length = 4, .high = 0x8F};
    return {};
}

/// The length of the UTF-8 sequence that starts the text, or 0 if it does not start with one.
std::size_t sequenceLength(std::string_view text)
{
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const Sequence sequence = ledBy(byte(0));
    if (sequence.length < 2)
        return sequence.length;
    if (text.size() < sequence.length || byte(1) < sequence.low || byte(1) > sequence.high)
        return 0;
    for (std::size_t at = 2; at < sequence.length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF)
            return 0;
    }
    return sequence.length;
}

/// An error line quotes what it was given, which may be anything: bytes that are not UTF-8, and control characters
/// such as a line feed or an escape, are written as \xNN, so that the line stays one line and the terminal unharmed.
std::string printable(std::string_view text)
{
    std::string line;
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        const auto byte = static_cast<unsigned char>(text[0]);
        if (length == 0 || byte < ' ' || byte == 0x7F) {
            line += formatText("\\x%02X", byte);
            text.remove_prefix(1);
        } else {
            line += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return line;
}

void emit(LogLevel level, const char* tag, const char* format, std::va_list arguments)
{
    if (level == LogLevel::Info && !verboseLog && !logSink)
        return;

    std::string line = formatTextList(format, arguments);
    if (line.ends_with('\n'))
        line.pop_back();
    if (tag)
        line = formatText("%s: %s", tag, line.c_str());
    if (level == LogLevel::Error)
        line = printable(line);

    if (logSink)
        logSink(level, line);
    else if (level == LogLevel::Error)
        std::fprintf(stderr, "quillo: %s\n", line.c_str());
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

void logInfo(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    emit(LogLevel::Info, nullptr, format, arguments);
    va_end(arguments);
}

void logTagged(const char* tag, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    emit(LogLevel::Info, tag, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    emit(LogLevel::Error, nullptr, format, arguments);
    va_end(arguments);
}

void setVerboseLog(bool verbose)
{
    verboseLog = verbose;
}

void setLogSink(LogSink sink)
{
    logSink = std::move(sink);
}

} // namespace engine

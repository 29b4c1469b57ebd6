#include "engine/base/Log.h"

#include "engine/base/Format.h"

#include <cstdio>

namespace engine {

namespace {

bool verboseLog = false;
LogSink logSink;

void emit(LogLevel level, const char* tag, const char* format, std::va_list arguments)
{
    if (level == LogLevel::Info && !verboseLog && !logSink)
        return;

    std::string line = formatTextList(format, arguments);
    if (line.ends_with('\n'))
        line.pop_back();
    if (tag)
        line = formatText("%s: %s", tag, line.c_str());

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

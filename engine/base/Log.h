#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

/// A trace line, shown only in verbose mode.
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
/// A trace line under a tag, such as "JNI".
[[gnu::format(printf, 2, 3)]] void logTagged(const char* tag, const char* format, ...);
/// Something went wrong that the user should hear of. Always shown, as one line on standard error: bytes that are not
/// UTF-8, and control characters, are shown as \xNN.
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

void setVerboseLog(bool verbose);

using LogSink = std::function<void(LogLevel level, std::string_view line)>;
/// Sends every line, verbose or not, to `sink` in place of standard error. An empty sink undoes that.
void setLogSink(LogSink sink);

} // namespace engine

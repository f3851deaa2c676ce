/*
 * Hands the bare message and its level to the redirected sink when one is set, and otherwise
 * prints it to standard error with any prefix and a newline.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
LogSink currentSink;
}

LogSink redirectLog(LogSink sink) { return std::exchange(currentSink, std::move(sink)); }

void log(LogLevel level, std::string_view message) {
    if (currentSink) return currentSink(level, message);
    const char* prefix = level == LogLevel::error ? "error: " : level == LogLevel::warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, message).c_str(), stderr);
}

}  // namespace engine

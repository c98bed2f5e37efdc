// The engine's log. Every line has a level and goes to one sink, which the platform sets:
// stderr by default, the trace and stderr in the player, the Android log on a device.
#pragma once

#include <functional>
#include <string_view>

namespace tide {

enum class LogLevel { Debug, Info, Warning, Error };

const char* logLevelName(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

// Replaces the sink; an empty function restores the default (stderr, Info and above).
void setLogSink(LogSink sink);

// printf-style logging. `tag` names the component ("tide", "game", "GoogleAnalyticsJni").
// The sink gets the text with what is not printable escaped (printableText). A text that may
// hold a NUL, which %s would cut there, is best passed through printableText first.
void logMessage(LogLevel level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace tide

#define TIDE_LOG_DEBUG(...) ::tide::logMessage(::tide::LogLevel::Debug, "tide", __VA_ARGS__)
#define TIDE_LOG_INFO(...) ::tide::logMessage(::tide::LogLevel::Info, "tide", __VA_ARGS__)
#define TIDE_LOG_WARN(...) ::tide::logMessage(::tide::LogLevel::Warning, "tide", __VA_ARGS__)
#define TIDE_LOG_ERROR(...) ::tide::logMessage(::tide::LogLevel::Error, "tide", __VA_ARGS__)

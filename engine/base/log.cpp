/*
 * Formats printf-style messages and hands them to one replaceable sink, which by default writes to
 * stderr. Level filtering belongs to the default sink, so a custom sink also receives debug
 * messages.
 */
#include "base/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/utf8.h"

namespace tide {

namespace {

void defaultSink(LogLevel level, std::string_view tag, std::string_view message) {
    if (level < LogLevel::Info) return;
    // A string_view need not end in a null, so both lengths are passed explicitly.
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", logLevelName(level), static_cast<int>(tag.size()),
                 tag.data(), static_cast<int>(message.size()), message.data());
}

// Built on first use, so logging works even during static initialisation.
LogSink& currentSink() {
    static LogSink sink = defaultSink;
    return sink;
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

// An empty sink restores the default, so there is one to call after each change.
void setLogSink(LogSink sink) { currentSink() = sink ? std::move(sink) : LogSink(defaultSink); }

void logMessage(LogLevel level, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up an argument list, so it runs on a copy and leaves the original for the
    // real formatting.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // One extra byte for the terminator, trimmed afterwards: "abc" takes 4, then 3.
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    // A text from outside (a host's argument, a file's name) may hold what would garble a
    // terminal or a log viewer.
    currentSink()(level, tag ? tag : "", printableText(text));
}

}  // namespace tide

// What the player's log shows on stderr, and the trace's copy of every line.
//
// Quiet by default: warnings and errors only, each distinct line once, as it first comes; a
// line that comes again is counted, and the lines that came more than once are listed with
// their counts when the run ends. --log-level info or debug (or SHELLORA_LOG_LEVEL) shows
// every line of that level and above, as it comes. Whatever is shown, the trace gets every
// line, debug included. Every line written is valid UTF-8 on one line (see printableText).
#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "trace.h"

namespace player {

// The level a name gives ("debug", "info", "warning", "error"), or nothing.
std::optional<tide::LogLevel> logLevelNamed(std::string_view name);

class LogOutput {
public:
    // The level shown when neither the command line nor the environment says.
    static constexpr tide::LogLevel kDefaultLevel = tide::LogLevel::Warning;
    // Distinct lines remembered for counting, and their bytes in all; past either, new lines
    // are shown and not counted, so that a long run's log holds a bounded amount of memory.
    static constexpr std::size_t kRememberedLines = 4096;
    static constexpr std::size_t kRememberedBytes = 1u << 20;

    // Becomes the engine's log sink for as long as it lives; `trace` may be one that is not open.
    LogOutput(tide::LogLevel shown, std::FILE* out, Trace& trace);
    // Lists the repeated lines and puts the engine's own sink back.
    ~LogOutput();
    LogOutput(const LogOutput&) = delete;
    LogOutput& operator=(const LogOutput&) = delete;

    void write(tide::LogLevel level, std::string_view tag, std::string_view text);
    // The lines shown that came more than once, with how many times they came in all.
    void listRepeats();

private:
    struct Seen {
        long long times = 0;
        std::size_t order = 0;
    };

    tide::LogLevel shown_;
    std::FILE* out_;
    Trace& trace_;
    std::map<std::string, Seen> seen_;  // by the line as shown
    std::size_t seenBytes_ = 0;
    bool listed_ = false;
};

}  // namespace player

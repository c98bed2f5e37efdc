/*
 * Receives the engine's log lines through a sink that lives as long as the object, copies each to
 * the trace, then filters by level for the output. When only warnings or errors are shown, a map
 * of printed lines turns repeats into counts, which are listed at the end.
 */
#include "log_output.h"

#include <algorithm>

#include "base/utf8.h"

namespace player {

std::optional<tide::LogLevel> logLevelNamed(std::string_view name) {
    for (tide::LogLevel level :
         {tide::LogLevel::Debug, tide::LogLevel::Info, tide::LogLevel::Warning, tide::LogLevel::Error}) {
        if (name == tide::logLevelName(level)) return level;
    }
    return std::nullopt;
}

LogOutput::LogOutput(tide::LogLevel shown, std::FILE* out, Trace& trace) : shown_(shown), out_(out), trace_(trace) {
    tide::setLogSink([this](tide::LogLevel level, std::string_view tag, std::string_view text) { write(level, tag, text); });
}

LogOutput::~LogOutput() {
    // The sink captures this object, so it is removed before the object goes.
    tide::setLogSink({});
    listRepeats();
}

void LogOutput::write(tide::LogLevel level, std::string_view tag, std::string_view text) {
    trace_.event("log").text("level", tide::logLevelName(level)).text("tag", tag).text("text", text);
    if (level < shown_) return;
    std::string line = std::string("[") + tide::logLevelName(level) + "] " + tide::printableText(tag) + ": " +
                       tide::printableText(text);
    // The quiet levels show each line once; the talkative ones show the log as it goes.
    if (shown_ >= tide::LogLevel::Warning) {
        auto found = seen_.find(line);
        if (found != seen_.end()) {
            ++found->second.times;
            return;
        }
        // Past either bound a new line is printed each time it comes. The order is the map's size
        // before insertion: 0 for the first line, 1 for the second.
        if (seen_.size() < kRememberedLines && seenBytes_ + line.size() <= kRememberedBytes) {
            seenBytes_ += line.size();
            seen_.emplace(line, Seen{1, seen_.size()});
        }
    }
    std::fprintf(out_, "%s\n", line.c_str());
}

void LogOutput::listRepeats() {
    if (listed_) return;
    listed_ = true;
    // Map keys stay put, so pointers to them hold. Sorting by the unique order restores first
    // appearance, where the map itself is alphabetical.
    std::vector<std::pair<std::size_t, const std::string*>> repeated;
    for (const auto& [line, seen] : seen_) {
        if (seen.times > 1) repeated.emplace_back(seen.order, &line);
    }
    if (repeated.empty()) return;
    std::sort(repeated.begin(), repeated.end());
    std::fprintf(out_, "[info] log: %zu of the lines above came again (--log-level info shows each time):\n",
                 repeated.size());
    for (const auto& [order, line] : repeated) {
        std::fprintf(out_, "%s (%lld times in all)\n", line->c_str(), seen_.at(*line).times);
    }
}

}  // namespace player

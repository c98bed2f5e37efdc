// Collects the engine's log lines for as long as it lives, so a test can look for the line
// that a fault must leave behind.
#pragma once

#include <string>
#include <vector>

#include "base/log.h"

namespace tide {

class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture() {
        setLogSink([this](LogLevel level, std::string_view, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether a line at `level` holds every one of the given pieces of text.
    bool has(LogLevel level, std::initializer_list<std::string_view> pieces) const {
        for (const Line& line : lines_) {
            if (line.level != level) continue;
            bool all = true;
            for (std::string_view piece : pieces) all = all && line.text.find(piece) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    bool any(LogLevel level) const {
        for (const Line& line : lines_) {
            if (line.level == level) return true;
        }
        return false;
    }
    // Every line, for a failure message.
    std::string all() const {
        std::string text;
        for (const Line& line : lines_) text += std::string(logLevelName(line.level)) + ": " + line.text + "\n";
        return text;
    }
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace tide

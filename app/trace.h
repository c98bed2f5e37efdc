// The trace of a run: one JSON object a line, each with "t" (simulated seconds, to the
// microsecond) and "ev" (what happened), written as it happens, so that a whole play-through
// can be checked from outside.
//
//   trace.event("effect").text("file", name).number("id", id).flag("loop", loop);
//
// writes {"t":1.5,"ev":"effect","file":"Pop.mp3","id":3,"loop":false} when the statement ends.
// A trace that is not open takes events and writes nothing. A trace whose file stops taking
// lines (a full disk) writes no more, and says so in writeError().
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace player {

class Trace;

// One line being built; it goes out when the TraceLine does.
class TraceLine {
public:
    TraceLine(TraceLine&& other) noexcept;
    TraceLine(const TraceLine&) = delete;
    TraceLine& operator=(const TraceLine&) = delete;
    TraceLine& operator=(TraceLine&&) = delete;
    ~TraceLine();

    TraceLine& text(std::string_view key, std::string_view value);
    TraceLine& number(std::string_view key, double value);
    TraceLine& flag(std::string_view key, bool value);
    TraceLine& texts(std::string_view key, const std::vector<std::string>& values);

private:
    friend class Trace;
    TraceLine(Trace* trace, double time, std::string_view event);
    void key(std::string_view name);

    Trace* trace_;  // null once moved from, or when the trace is not open
    std::string json_;
};

class Trace {
public:
    // A trace that writes nothing.
    Trace() = default;
    // Opens (and empties) `path`; on failure says why in `error` and returns nothing.
    static std::unique_ptr<Trace> open(const std::string& path, std::string& error);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    bool isOpen() const { return file_ != nullptr; }

    // The simulated time stamped on the events from now on.
    void setTime(double seconds) { time_ = seconds; }
    double time() const { return time_; }

    TraceLine event(std::string_view name);

    // Why the trace was cut short, naming its file; empty while every line went out.
    const std::string& writeError() const { return writeError_; }

private:
    friend class TraceLine;
    Trace(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
    void writeLine(const std::string& json);

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string writeError_;
    double time_ = 0.0;
};

}  // namespace player

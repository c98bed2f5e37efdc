/*
 * Builds JSON lines piece by piece and appends each to the trace file when its TraceLine is
 * destroyed. Trace::event() hands out a line bound to the trace, or to null when no file is open
 * or a write has failed; a null line ignores its fields and writes nothing. The Trace must outlive
 * the lines it hands out.
 */
#include "trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "json_text.h"

namespace player {

// Frame times are sums of 1/60 s steps; to the microsecond they read as what they are (1.5,
// not 1.4999999999999998).
TraceLine::TraceLine(Trace* trace, double time, std::string_view event) : trace_(trace) {
    if (!trace_) return;
    json_ = "{\"t\":";
    appendJsonNumber(json_, std::round(time * 1e6) / 1e6);
    key("ev");
    appendJsonString(json_, event);
}

TraceLine::TraceLine(TraceLine&& other) noexcept : trace_(other.trace_), json_(std::move(other.json_)) {
    // Without this both objects would write a line when destroyed.
    other.trace_ = nullptr;
}

TraceLine::~TraceLine() {
    if (!trace_) return;
    json_ += '}';
    trace_->writeLine(json_);
}

// The comma can always come first because the constructor has already put "t" in the object.
// Callers check for a null trace before they get here.
void TraceLine::key(std::string_view name) {
    json_ += ',';
    appendJsonString(json_, name);
    json_ += ':';
}

TraceLine& TraceLine::text(std::string_view name, std::string_view value) {
    if (!trace_) return *this;
    key(name);
    appendJsonString(json_, value);
    return *this;
}

TraceLine& TraceLine::number(std::string_view name, double value) {
    if (!trace_) return *this;
    key(name);
    appendJsonNumber(json_, value);
    return *this;
}

TraceLine& TraceLine::flag(std::string_view name, bool value) {
    if (!trace_) return *this;
    key(name);
    json_ += value ? "true" : "false";
    return *this;
}

TraceLine& TraceLine::texts(std::string_view name, const std::vector<std::string>& values) {
    if (!trace_) return *this;
    key(name);
    json_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) json_ += ',';
        appendJsonString(json_, values[i]);
    }
    json_ += ']';
    return *this;
}

std::unique_ptr<Trace> Trace::open(const std::string& path, std::string& error) {
    // "w" empties an existing file; "e" keeps the descriptor from passing to programs started with
    // exec.
    std::FILE* file = std::fopen(path.c_str(), "we");
    if (!file) {
        error = "cannot write the trace \"" + path + "\": " + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<Trace>(new Trace(file, path));
}

Trace::~Trace() {
    if (file_) std::fclose(file_);
}

TraceLine Trace::event(std::string_view name) {
    // The time is copied into the line now, so a later setTime() does not alter a line still being
    // built.
    return TraceLine(file_ && writeError_.empty() ? this : nullptr, time_, name);
}

// Each line is flushed at once: a run that dies still leaves everything up to its end.
void Trace::writeLine(const std::string& json) {
    // fwrite may merely fill the buffer and a full disk show up at the flush, so both results
    // count. Once the error text is set, event() gives out null lines.
    bool written = std::fwrite(json.data(), 1, json.size(), file_) == json.size();
    written = written && std::fputc('\n', file_) != EOF;
    if (std::fflush(file_) == 0 && written) return;
    writeError_ = "the trace \"" + path_ + "\" is cut short: " + std::strerror(errno);
}

}  // namespace player

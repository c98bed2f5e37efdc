#include "input_recorder.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "frame_step.h"
#include "number_text.h"
#include "script.h"

namespace player {

namespace {

// A replay runs a step when its time is due by the frame's, to within this (as ScriptPlayer).
constexpr double kTimeTolerance = 1e-9;

bool sameFrame(double a, double b) { return std::fabs(a - b) < kFrameStep / 4; }

std::string pointText(tide::Vec2 at) { return coordinateText(at.x) + " " + coordinateText(at.y); }

}  // namespace

std::string coordinateText(float value) {
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    std::string text(digits, error == std::errc() ? end : digits);
    // The script reads a double and makes it a float: where the float's shortest form would
    // round otherwise, the double's is written.
    std::optional<double> back = parseDecimal(text);
    if (back && static_cast<float>(*back) == value) return text;
    auto [wide, wideError] = std::to_chars(digits, digits + sizeof digits, static_cast<double>(value));
    return std::string(digits, wideError == std::errc() ? wide : digits);
}

std::unique_ptr<InputRecorder> InputRecorder::open(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "we");
    if (!file) {
        error = "cannot write the recording \"" + path + "\": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<InputRecorder>(new InputRecorder(file));
}

void InputRecorder::writeHeader(const std::string& lines) {
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        std::fprintf(file_, "# %s\n", lines.substr(start, end - start).c_str());
        start = end + 1;
    }
}

InputRecorder::~InputRecorder() {
    if (file_) std::fclose(file_);
}

// The shortest wait, to the millisecond or finer, that brings the replay's clock into the
// frame at `now` without passing it; the clock's lag is made up by the next wait.
std::string InputRecorder::waitFor(double seconds) const {
    double target = scriptTime_ + seconds;
    for (int decimals = 2; decimals <= 9; ++decimals) {
        double scale = std::pow(10.0, decimals);
        double floored = std::floor(seconds * scale + 1e-6) / scale;
        char text[48];
        std::snprintf(text, sizeof text, "%.*f", decimals, floored);
        std::optional<double> value = parseDecimal(text);
        if (!value || *value <= 0.0) continue;
        double reached = scriptTime_ + *value;
        if (reached <= target + kTimeTolerance && reached > target - kFrameStep / 4) {
            std::string trimmed = text;
            while (trimmed.back() == '0') trimmed.pop_back();
            if (trimmed.back() == '.') trimmed.pop_back();
            return trimmed;
        }
    }
    char exact[32];
    auto [end, error] = std::to_chars(exact, exact + sizeof exact, seconds);
    return std::string(exact, error == std::errc() ? end : exact);
}

void InputRecorder::write(double now, const std::string& command) {
    double seconds = now - scriptTime_;
    if (seconds > kTimeTolerance) {
        std::string wait = waitFor(seconds);
        if (std::optional<double> value = parseDecimal(wait); value && *value > 0.0) {
            std::fprintf(file_, "wait %s\n", wait.c_str());
            scriptTime_ += *value;
        }
    }
    std::fprintf(file_, "%s\n", command.c_str());
}

void InputRecorder::writePendingDown() {
    if (!pendingDown_) return;
    Down down = *pendingDown_;
    pendingDown_.reset();
    write(down.at, "down " + pointText(down.point));
}

void InputRecorder::touch(double now, TouchStep step, tide::Vec2 at) {
    // A tap is a down that ends its frame and an up at the same point in the next one.
    if (step == TouchStep::Up && pendingDown_ && pendingDown_->point == at &&
        sameFrame(now, pendingDown_->at + kFrameStep)) {
        Down down = *pendingDown_;
        pendingDown_.reset();
        write(down.at, "tap " + pointText(at));
        scriptTime_ += kFrameStep;
        return;
    }
    writePendingDown();
    if (step == TouchStep::Down) {
        pendingDown_ = Down{now, at};
        return;
    }
    write(now, std::string(step == TouchStep::Move ? "move " : "up ") + pointText(at));
}

void InputRecorder::backKey(double now) {
    writePendingDown();
    write(now, "key back");
}

void InputRecorder::background(double now) {
    writePendingDown();
    write(now, "background");
}

void InputRecorder::foreground(double now) {
    writePendingDown();
    write(now, "foreground");
}

void InputRecorder::hostCallback(double now, const std::string& name, const std::string& argument) {
    writePendingDown();
    write(now, argument.empty() ? "host " + name : "host " + name + " " + scriptText(argument));
}

bool InputRecorder::finish(double lastFrame) {
    if (finished_) return true;
    finished_ = true;
    writePendingDown();
    write(lastFrame, "quit");
    bool written = std::fflush(file_) == 0 && !std::ferror(file_);
    written = std::fclose(file_) == 0 && written;
    file_ = nullptr;
    return written;
}

}  // namespace player

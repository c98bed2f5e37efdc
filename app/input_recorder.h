// --record FILE: what is played (touches, the back key, trips to the background, the host's
// callbacks), written as it happens as an input script that --script plays back to the same
// trace. Each command comes after a wait to the frame it was played in; a touch down and its up
// on the next frame at the same point become a tap. The first lines say how the run was
// started; the last is a quit at the time of the last frame.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "base/math.h"
#include "script_player.h"

namespace player {

class InputRecorder {
public:
    // Opens (and empties) `path`; on failure says why in `error` and returns nothing.
    static std::unique_ptr<InputRecorder> open(const std::string& path, std::string& error);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Comment lines at the top (before anything is played).
    void writeHeader(const std::string& lines);

    // Each at `now`, the simulated time of the frame it is played in.
    void touch(double now, TouchStep step, tide::Vec2 at);
    void backKey(double now);
    void background(double now);
    void foreground(double now);
    void hostCallback(double now, const std::string& name, const std::string& argument);

    // Writes the last command, a quit at `lastFrame`; false when the file could not be written
    // whole.
    bool finish(double lastFrame);

private:
    explicit InputRecorder(std::FILE* file) : file_(file) {}

    // Writes `command` at `now`, after a wait from where the script's time stands.
    void write(double now, const std::string& command);
    void writePendingDown();
    std::string waitFor(double seconds) const;

    std::FILE* file_;
    double scriptTime_ = 0.0;  // where a replay's clock stands after the lines written so far
    struct Down {
        double at;
        tide::Vec2 point;
    };
    std::optional<Down> pendingDown_;  // a down that may become a tap
    bool finished_ = false;
};

// A coordinate as a script writes it: the shortest text that reads back as the same float.
std::string coordinateText(float value);

}  // namespace player

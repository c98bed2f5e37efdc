// Plays a parsed input script against the running game, at simulated times.
//
// The script's commands become steps with the time they are due: a wait moves the time on,
// a tap is a touch down and, a frame later, up, a drag is a down, its moves spread evenly
// over its time and an up. Each frame the loop asks for the steps due by then, in order.
// Steps are made from their command as they come due, so a drag of many moves costs no
// memory before it plays.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/math.h"
#include "script.h"

namespace player {

enum class TouchStep { Down, Move, Up };

// What a script acts on: the player, which hands it on to the game.
class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    virtual void touch(TouchStep step, tide::Vec2 designPoint) = 0;
    virtual void backKey() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual void hostCallback(const std::string& name, const std::string& argument) = 0;
    // Saves the frame being drawn now, once it is complete.
    virtual void screenshot(const std::string& file) = 0;
    virtual void quit() = 0;
};

class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands);

    // Runs, in order, the steps due at or before `now` (simulated seconds). A tap's down
    // ends the frame's steps, so that its up always comes in a later frame; so does a
    // screenshot, so that the frame it saves shows nothing of the lines after it.
    void runDue(double now, ScriptTarget& target);

    // Every step has run and the time of the waits after the last one has passed, or the
    // script quit.
    bool finished() const;

private:
    enum class Kind { Touch, BackKey, Background, Foreground, Host, Screenshot, Quit };

    struct Step {
        double due = 0.0;
        Kind kind = Kind::Quit;
        TouchStep touch = TouchStep::Down;
        tide::Vec2 at;
        std::string text;
        std::string argument;
        bool endsFrame = false;
    };

    // Moves past the waits at the cursor; false when no command is left.
    bool atStep();
    // The step at the cursor, which atStep() found.
    Step currentStep() const;
    void advance();
    void run(const Step& step, ScriptTarget& target);

    std::vector<ScriptCommand> commands_;
    std::size_t command_ = 0;  // the command the cursor is in
    int part_ = 0;             // which of its steps: a tap's up is 1, a drag's moves 1 to N
    double start_ = 0.0;       // when that command starts
    double now_ = 0.0;         // of the latest runDue
    bool quit_ = false;
};

}  // namespace player

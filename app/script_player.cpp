/*
 * Plays script commands as timed steps on a ScriptTarget, frame by frame. The cursor is the
 * command index, the part within that command and the time the command starts; atStep() adds waits
 * to that time, currentStep() builds the step there without moving anything, and advance() moves
 * on. runDue() calls them in that order until a step is not yet due, a step ends the frame, or the
 * script quits. A step that is not due is dropped and built again on the next call, so nothing is
 * queued between frames.
 */
#include "script_player.h"

#include "frame_step.h"

namespace player {

namespace {

// Frame times and step times are sums of different terms; the tolerance keeps a step due at
// 1.0 s from slipping to the frame after the one drawn at 1.0 s.
constexpr double kTimeTolerance = 1e-9;

// Must agree with the parts currentStep() tells apart. A drag of 3 moves has 5 steps: part 0 is
// the down, 1 to 3 the moves, 4 the up.
int stepsOf(const ScriptCommand& command) {
    switch (command.verb) {
        case ScriptVerb::Wait: return 0;
        case ScriptVerb::Tap: return 2;
        case ScriptVerb::Drag: return command.moves + 2;
        default: return 1;
    }
}

// How far a command pushes back the start of the next. Commands of no duration share one start
// time, so a down and a move on following lines can run in the same frame.
double durationOf(const ScriptCommand& command) {
    switch (command.verb) {
        case ScriptVerb::Wait:
        case ScriptVerb::Drag: return command.seconds;
        case ScriptVerb::Tap: return kFrameStep;
        default: return 0.0;
    }
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

bool ScriptPlayer::atStep() {
    while (command_ < commands_.size() && commands_[command_].verb == ScriptVerb::Wait) {
        // Waits in a row add up: after "wait 1" and "wait 0.5" the next command starts 1.5 s
        // later.
        start_ += commands_[command_].seconds;
        ++command_;
    }
    return command_ < commands_.size();
}

ScriptPlayer::Step ScriptPlayer::currentStep() const {
    const ScriptCommand& command = commands_[command_];
    Step step;
    step.due = start_;
    step.kind = Kind::Touch;
    step.at = command.at;
    switch (command.verb) {
        case ScriptVerb::Tap:
            step.touch = part_ == 0 ? TouchStep::Down : TouchStep::Up;
            if (part_ == 0) step.endsFrame = true;
            else step.due = start_ + kFrameStep;
            break;
        case ScriptVerb::Down: step.touch = TouchStep::Down; break;
        case ScriptVerb::Move: step.touch = TouchStep::Move; break;
        case ScriptVerb::Up: step.touch = TouchStep::Up; break;
        case ScriptVerb::Drag:
            if (part_ == 0) {
                step.touch = TouchStep::Down;
            } else if (part_ <= command.moves) {
                // The part runs from 1 to N here, so the last move lands on the end point. With 4
                // moves over 2 s from 1.0 s, the first is due at 1.5 s and the fourth at 3.0 s,
                // the same time as the up. A drag of no moves skips this branch, so the division
                // never sees zero.
                double part = static_cast<double>(part_) / command.moves;
                step.touch = TouchStep::Move;
                step.at = command.at.lerp(command.to, static_cast<float>(part));
                step.due = start_ + command.seconds * part;
            } else {
                step.touch = TouchStep::Up;
                step.at = command.to;
                step.due = start_ + command.seconds;
            }
            break;
        case ScriptVerb::KeyBack: step.kind = Kind::BackKey; break;
        case ScriptVerb::Background: step.kind = Kind::Background; break;
        case ScriptVerb::Foreground: step.kind = Kind::Foreground; break;
        case ScriptVerb::Host:
            step.kind = Kind::Host;
            step.text = command.text;
            step.argument = command.argument;
            break;
        case ScriptVerb::Screenshot:
            // The frame as the lines before left it: what comes after waits for the next frame.
            step.kind = Kind::Screenshot;
            step.text = command.text;
            step.endsFrame = true;
            break;
        case ScriptVerb::Quit: step.kind = Kind::Quit; break;
        case ScriptVerb::Wait: break;  // atStep() has passed it
    }
    return step;
}

void ScriptPlayer::advance() {
    const ScriptCommand& command = commands_[command_];
    // The start time stays put until the last part is done, because the due times of all parts are
    // counted from it.
    if (++part_ < stepsOf(command)) return;
    part_ = 0;
    start_ += durationOf(command);
    ++command_;
}

void ScriptPlayer::runDue(double now, ScriptTarget& target) {
    now_ = now;
    while (!quit_ && atStep()) {
        Step step = currentStep();
        if (step.due > now + kTimeTolerance) return;
        // The step holds its own copies of text and position, so moving the cursor first does not
        // change what runs.
        advance();
        run(step, target);
        if (step.kind == Kind::Quit) quit_ = true;
        if (step.endsFrame) return;
    }
}

bool ScriptPlayer::finished() const {
    // Waits at the end of the script have been added to the start time by atStep(), so the
    // comparison holds the run open until they pass. An empty script is finished before the first
    // runDue().
    return quit_ || (command_ == commands_.size() && now_ + kTimeTolerance >= start_);
}

void ScriptPlayer::run(const Step& step, ScriptTarget& target) {
    switch (step.kind) {
        case Kind::Touch: target.touch(step.touch, step.at); break;
        case Kind::BackKey: target.backKey(); break;
        case Kind::Background: target.enterBackground(); break;
        case Kind::Foreground: target.enterForeground(); break;
        case Kind::Host: target.hostCallback(step.text, step.argument); break;
        case Kind::Screenshot: target.screenshot(step.text); break;
        case Kind::Quit: target.quit(); break;
    }
}

}  // namespace player

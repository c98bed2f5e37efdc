#include "script_player.h"

#include "frame_step.h"

namespace player {

namespace {

// Frame times and step times are sums of different terms; the tolerance keeps a step due at
// 1.0 s from slipping to the frame after the one drawn at 1.0 s.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

ScriptPlayer::ScriptPlayer(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) add(command);
}

void ScriptPlayer::add(const ScriptCommand& command) {
    Step step;
    step.due = time_;
    switch (command.verb) {
        case ScriptVerb::Wait:
            time_ += command.seconds;
            return;
        case ScriptVerb::Tap:
            addTouch(TouchStep::Down, command.at, time_);
            steps_.back().endsFrame = true;
            time_ += kFrameStep;
            addTouch(TouchStep::Up, command.at, time_);
            return;
        case ScriptVerb::Down: addTouch(TouchStep::Down, command.at, time_); return;
        case ScriptVerb::Move: addTouch(TouchStep::Move, command.at, time_); return;
        case ScriptVerb::Up: addTouch(TouchStep::Up, command.at, time_); return;
        case ScriptVerb::Drag: addDrag(command); return;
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
    }
    steps_.push_back(std::move(step));
}

void ScriptPlayer::addTouch(TouchStep touch, tide::Vec2 at, double due) {
    Step step;
    step.due = due;
    step.kind = Kind::Touch;
    step.touch = touch;
    step.at = at;
    steps_.push_back(step);
}

void ScriptPlayer::addDrag(const ScriptCommand& command) {
    double start = time_;
    addTouch(TouchStep::Down, command.at, start);
    for (int i = 1; i <= command.moves; ++i) {
        double part = static_cast<double>(i) / command.moves;
        addTouch(TouchStep::Move, command.at.lerp(command.to, static_cast<float>(part)),
                 start + command.seconds * part);
    }
    time_ = start + command.seconds;
    addTouch(TouchStep::Up, command.to, time_);
}

void ScriptPlayer::runDue(double now, ScriptTarget& target) {
    now_ = now;
    while (next_ < steps_.size() && steps_[next_].due <= now + kTimeTolerance) {
        const Step& step = steps_[next_++];
        run(step, target);
        if (step.kind == Kind::Quit) {
            quit_ = true;
            next_ = steps_.size();
        }
        if (step.endsFrame) return;
    }
}

bool ScriptPlayer::finished() const {
    return quit_ || (next_ == steps_.size() && now_ + kTimeTolerance >= time_);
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

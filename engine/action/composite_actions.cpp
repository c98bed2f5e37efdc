/*
 * Runs actions inside other actions: one after another, side by side, a number of times or without
 * end. Each composite turns its own time into the progress of its parts and calls their
 * startWithTarget, update and stop itself; it never calls step on them, so a part's own elapsed
 * time does not advance. A part may stop the whole composite from within its update, so target_ is
 * checked again before another part or round is started, and a part is stopped only if it is still
 * running.
 */
#include "action/composite_actions.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"

namespace tide {

namespace {

// Null entries are dropped here, so the code below can use its parts without checking them.
std::vector<RefPtr<FiniteTimeAction>> present(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> kept;
    for (FiniteTimeAction* action : actions) {
        if (action) kept.emplace_back(action);
    }
    return kept;
}

// Parts carry the state of their run, so a cloned composite needs parts of its own.
std::vector<RefPtr<FiniteTimeAction>> clonesOf(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> copies;
    for (const auto& action : actions) copies.emplace_back(action->clone());
    return copies;
}

std::vector<RefPtr<FiniteTimeAction>> reversesOf(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> reverses;
    for (const auto& action : actions) reverses.emplace_back(action->reverse());
    return reverses;
}

// The progress of a part `into` seconds after it started.
float partProgress(const FiniteTimeAction& part, double into) {
    double duration = part.getDuration();
    // A part without duration goes straight to its end; 0.5 s into a 2 s part gives 0.25. The
    // result is not clamped, so an easing that dips below 0 reaches the part.
    return duration > 0.0 ? static_cast<float>(into / duration) : 1.0f;
}

// Brings a part to its end state and stops it.
void finishPart(FiniteTimeAction& part) {
    part.update(1.0f);
    // The update may already have stopped the part by stopping the composite around it; the check
    // keeps its stop hook from running twice.
    if (part.isRunning()) part.stop();
}

}  // namespace

// --- Sequence ------------------------------------------------------------------------------

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)) {
    // Running totals mark where each part ends: durations 1, 0 and 2 give ends at 1, 1 and 3.
    double end = 0.0;
    for (const auto& action : actions_) {
        end += action->getDuration();
        ends_.push_back(end);
    }
}

Sequence* Sequence::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    auto parts = present(actions);
    float duration = 0.0f;
    for (const auto& part : parts) duration += part->getDuration();
    return autoreleased(new Sequence(std::move(parts), duration));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float progress) {
    double time = static_cast<double>(progress) * getDuration();
    // One long frame may pass several parts, and each is still started and finished in order. With
    // two parts of 0.5 s and time 0.8, the first is finished and the second gets progress 0.6.
    while (target_ && current_ < actions_.size()) {
        FiniteTimeAction& part = *actions_[current_];
        if (!currentStarted_) {
            // A part starts only when its turn comes, so it captures the state the parts before it
            // left on the node.
            part.startWithTarget(target_);
            currentStarted_ = true;
        }
        if (!hasReached(time, ends_[current_])) {
            part.update(partProgress(part, time - (ends_[current_] - part.getDuration())));
            return;
        }
        // current_ moves on only afterwards, so a stop() coming from inside the part still finds
        // it and ends it.
        finishPart(part);
        ++current_;
        currentStarted_ = false;
    }
}

void Sequence::stop() {
    // Earlier parts have been stopped already and later ones have not started, so only the current
    // part can need stopping.
    if (current_ < actions_.size() && currentStarted_ && actions_[current_]->isRunning()) {
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

Sequence* Sequence::clone() const { return autoreleased(new Sequence(clonesOf(actions_), getDuration())); }

Sequence* Sequence::reverse() const {
    auto reverses = reversesOf(actions_);
    // Undoing A then B means undoing B first, so the order is turned round as well as each part.
    std::reverse(reverses.begin(), reverses.end());
    return autoreleased(new Sequence(std::move(reverses), getDuration()));
}

// --- Spawn ---------------------------------------------------------------------------------

Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)), states_(actions_.size(), State::Waiting) {}

Spawn* Spawn::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    auto parts = present(actions);
    float duration = 0.0f;
    // The longest part sets the length; shorter ones finish earlier and are then skipped.
    for (const auto& part : parts) duration = std::max(duration, part->getDuration());
    return autoreleased(new Spawn(std::move(parts), duration));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(states_.begin(), states_.end(), State::Waiting);
}

void Spawn::update(float progress) {
    double time = static_cast<double>(progress) * getDuration();
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        FiniteTimeAction& part = *actions_[i];
        if (states_[i] == State::Finished) continue;
        if (states_[i] == State::Waiting) {
            part.startWithTarget(target_);
            states_[i] = State::Running;
        }
        if (hasReached(time, part.getDuration())) {
            // Marked before the finish, so a stop() coming from inside the part's update passes it
            // by and finishPart stops it, once.
            states_[i] = State::Finished;
            finishPart(part);
        } else {
            // All parts start together, so the composite's time is also the part's: at 0.5 s,
            // parts of 1 s and 2 s get 0.5 and 0.25.
            part.update(partProgress(part, time));
        }
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (states_[i] == State::Running && actions_[i]->isRunning()) actions_[i]->stop();
        states_[i] = State::Finished;
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const { return autoreleased(new Spawn(clonesOf(actions_), getDuration())); }
Spawn* Spawn::reverse() const { return autoreleased(new Spawn(reversesOf(actions_), getDuration())); }

// --- Repeat --------------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), action_(action), times_(times) {}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        TIDE_LOG_ERROR("action: Repeat was given no action");
        return nullptr;
    }
    return autoreleased(new Repeat(action, times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::update(float progress) {
    double round = action_->getDuration();
    double time = static_cast<double>(progress) * getDuration();
    // Catches up on every round that has passed. With rounds of 0.5 s and time 1.2, two are
    // completed and the third gets progress 0.4. With zero times the action is never started.
    while (target_ && completed_ < times_) {
        if (!innerRunning_) {
            action_->startWithTarget(target_);
            innerRunning_ = true;
        }
        // Multiplied out from the count instead of summed up, so rounding errors do not pile up
        // over many rounds.
        double roundStart = round * completed_;
        if (!hasReached(time, roundStart + round)) {
            action_->update(partProgress(*action_, time - roundStart));
            return;
        }
        finishPart(*action_);
        innerRunning_ = false;
        ++completed_;
    }
}

void Repeat::stop() {
    if (innerRunning_ && action_->isRunning()) action_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return autoreleased(new Repeat(action_->clone(), times_)); }
Repeat* Repeat::reverse() const { return autoreleased(new Repeat(action_->reverse(), times_)); }

// --- RepeatForever -------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        TIDE_LOG_ERROR("action: RepeatForever was given no action");
        return nullptr;
    }
    return autoreleased(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    action_->startWithTarget(target);
}

// Finishes the current round and starts the next. Returns false if finishing stopped the repeat,
// as there is then no target to start on.
bool RepeatForever::startNextRound() {
    finishPart(*action_);
    if (!target_) return false;
    action_->startWithTarget(target_);
    return true;
}

void RepeatForever::step(float dt) {
    double round = action_->getDuration();
    if (round <= 0.0) {
        // An action without duration happens once a frame.
        startNextRound();
        return;
    }
    elapsed_ += dt;
    // A long frame skips whole rounds instead of replaying each one.
    if (elapsed_ > 2.0 * round) elapsed_ = round + std::fmod(elapsed_ - round, round);
    // At most two rounds are left here. With a round of 0.5 s, an elapsed 1.7 s was cut to 0.7 s;
    // one pass then leaves 0.2 s, so progress 0.4.
    while (hasReached(elapsed_, round)) {
        if (!startNextRound()) return;
        // Held at 0 in case hasReached accepts a time slightly short of the full round.
        elapsed_ = std::max(0.0, elapsed_ - round);
    }
    action_->update(partProgress(*action_, elapsed_));
}

void RepeatForever::stop() {
    // The inner action is not known to the manager, so it has to be stopped from here.
    if (action_->isRunning()) action_->stop();
    Action::stop();
}

RepeatForever* RepeatForever::clone() const { return autoreleased(new RepeatForever(action_->clone())); }
RepeatForever* RepeatForever::reverse() const { return autoreleased(new RepeatForever(action_->reverse())); }

}  // namespace tide

/*
 * Turns elapsed seconds into progress for interval actions, and lets instant ones perform once per
 * start.
 */
#include "action/action.h"

#include <algorithm>

namespace tide {

void Action::startWithTarget(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float duration = getDuration();
    // A finished action gets exactly 1, so its last step lands on the end state, and a zero
    // duration never divides. At 0.05 s of 0.2 s the progress is 0.25.
    float progress = isDone() || duration <= 0.0f ? 1.0f : static_cast<float>(elapsed_ / duration);
    update(std::clamp(progress, 0.0f, 1.0f));
}

bool ActionInterval::isDone() const { return hasReached(elapsed_, getDuration()); }

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    performed_ = false;
}

void ActionInstant::step(float) { update(1.0f); }

void ActionInstant::update(float) {
    if (performed_) return;
    performed_ = true;
    perform();
}

}  // namespace tide

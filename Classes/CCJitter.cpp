/*
 * Places the node afresh each step from a tracked home position.
 */
#include "CCJitter.h"

#include "base/random.h"
#include "scene/node.h"

CCJitter* CCJitter::create(float duration, tide::Vec2 range) {
    return tide::autoreleased(new CCJitter(duration, range));
}

void CCJitter::startWithTarget(tide::Node* target) {
    ActionInterval::startWithTarget(target);
    // Equal at the start, so the first placeAt() sees no outside movement.
    home_ = placed_ = target->getPosition();
}

void CCJitter::update(float progress) {
    if (progress >= 1.0f) {
        placeAt({});
    } else {
        placeAt({range_.x * tide::randomSigned(), range_.y * tide::randomSigned()});
    }
}

void CCJitter::stop() {
    placeAt({});
    ActionInterval::stop();
}

void CCJitter::placeAt(tide::Vec2 offset) {
    // Whatever moved the node since the last step, say by 3, shifts home by 3 too.
    home_ += target_->getPosition() - placed_;
    placed_ = home_ + offset;
    target_->setPosition(placed_);
}

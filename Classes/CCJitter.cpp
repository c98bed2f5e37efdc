#include "CCJitter.h"

#include "base/random.h"
#include "scene/node.h"

CCJitter* CCJitter::create(float duration, tide::Vec2 range) {
    return tide::autoreleased(new CCJitter(duration, range));
}

void CCJitter::startWithTarget(tide::Node* target) {
    ActionInterval::startWithTarget(target);
    offset_ = {};
}

void CCJitter::update(float progress) {
    if (progress >= 1.0f) {
        moveToOffset({});
    } else {
        moveToOffset({range_.x * tide::randomSigned(), range_.y * tide::randomSigned()});
    }
}

void CCJitter::stop() {
    moveToOffset({});
    ActionInterval::stop();
}

void CCJitter::moveToOffset(tide::Vec2 offset) {
    target_->setPosition(target_->getPosition() + offset - offset_);
    offset_ = offset;
}

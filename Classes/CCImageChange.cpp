/*
 * Performs the swap with a one-frame animation, queued behind a delay as long as this action's own
 * duration.
 */
#include "CCImageChange.h"

#include "action/animate.h"
#include "action/animation.h"
#include "action/composite_actions.h"
#include "scene/node.h"
#include "scene/sprite_frame.h"

namespace {
constexpr float kFrameDelay = 0.1f;
}

CCImageChange* CCImageChange::create(const std::string& file, float delay) {
    return tide::autoreleased(new CCImageChange(file, delay));
}

void CCImageChange::startWithTarget(tide::Node* target) {
    ActionInterval::startWithTarget(target);
    tide::Animation* animation = tide::Animation::create();
    animation->addSpriteFrameWithFile(file_);
    animation->setDelayPerUnit(kFrameDelay);
    // Started on the target itself rather than driven by update(), which is why update() is empty
    // and the swap has a life of its own.
    target->runAction(tide::Sequence::create(tide::DelayTime::create(getDuration()),
                                             tide::Animate::create(animation)));
}

CCImageChange* CCImageChange::clone() const { return create(file_, getDuration()); }

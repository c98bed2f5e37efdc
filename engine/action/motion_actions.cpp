/*
 * Moves, scales and turns a node by noting its state at the start and computing each step from
 * that and the progress, so starting must come before updating. Moves and jumps also compare the
 * node's position with the one they last wrote, which lets them absorb outside changes; scaling
 * and turning overwrite such changes. Clones are built from the settings alone and take fresh
 * start values when they run.
 */
#include "action/motion_actions.h"

#include <cmath>

#include "scene/node.h"

namespace tide {

// --- MoveBy / MoveTo -----------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, Vec2 delta) { return autoreleased(new MoveBy(duration, delta)); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin equal to the node's position, so the first update sees no outside shift.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float progress) {
    // Whatever moved the node since the last step moves the path too.
    start_ += target_->getPosition() - previous_;
    // With start 0 and delta 100, progress 0.5 gives 50. If something else then pushes the node to
    // 60, the start becomes 10 and the move ends at 110.
    Vec2 position = start_ + delta_ * progress;
    target_->setPosition(position);
    previous_ = position;
}

MoveBy* MoveBy::clone() const { return create(getDuration(), delta_); }
ActionInterval* MoveBy::reverse() const { return create(getDuration(), -delta_); }

MoveTo* MoveTo::create(float duration, Vec2 position) { return autoreleased(new MoveTo(duration, position)); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs the start that the base call has just recorded. Working it out on each start lets the
    // same action run again from a new place.
    delta_ = end_ - start_;
}

MoveTo* MoveTo::clone() const { return create(getDuration(), end_); }

// --- JumpBy / JumpTo -----------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return autoreleased(new JumpBy(duration, delta, height, jumps));
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float progress) {
    float hop = std::fmod(progress * static_cast<float>(jumps_), 1.0f);
    // A parabola that is zero at both ends of a hop and peaks at the full height. With 2 jumps of
    // height 40, progress 0.25 gives hop 0.5 and lift 40; at progress 1 the remainder is 0, so the
    // node lands without lift.
    float lift = height_ * 4.0f * hop * (1.0f - hop);
    start_ += target_->getPosition() - previous_;
    Vec2 position = start_ + Vec2{delta_.x * progress, delta_.y * progress + lift};
    target_->setPosition(position);
    // Includes the lift, so the next step does not mistake the hop for an outside move.
    previous_ = position;
}

JumpBy* JumpBy::clone() const { return create(getDuration(), delta_, height_, jumps_); }
// Only the travel is negated; the hops still go the same way up.
ActionInterval* JumpBy::reverse() const { return create(getDuration(), -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    return autoreleased(new JumpTo(duration, position, height, jumps));
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

JumpTo* JumpTo::clone() const { return create(getDuration(), end_, height_, jumps_); }

// --- ScaleTo / ScaleBy ---------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
    target_->setScale(startX_ + (endX_ - startX_) * progress, startY_ + (endY_ - startY_) * progress);
}

ScaleTo* ScaleTo::clone() const { return create(getDuration(), endX_, endY_); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return autoreleased(new ScaleBy(duration, factorX, factorY));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the end values, which held the bare factors since construction. A start of 2 with
    // factor 1.5 ends at 3.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

ScaleBy* ScaleBy::clone() const { return create(getDuration(), factorX_, factorY_); }

ActionInterval* ScaleBy::reverse() const {
    // A factor of 2 becomes 0.5. Zero has no inverse and stays zero, which avoids a division by
    // zero.
    auto inverse = [](float f) { return f != 0.0f ? 1.0f / f : 0.0f; };
    return create(getDuration(), inverse(factorX_), inverse(factorY_));
}

// --- RotateTo / RotateBy -------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) { return autoreleased(new RotateTo(duration, degrees)); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    // From 350 to 10 the difference is -340, which becomes a turn of +20 below. The remainder
    // keeps its sign, so one correction either way is enough to bring it within 180.
    turn_ = std::fmod(end_ - start_, 360.0f);
    if (turn_ > 180.0f) turn_ -= 360.0f;
    if (turn_ < -180.0f) turn_ += 360.0f;
}

void RotateTo::update(float progress) {
    // Lands on the angle asked for, not on an equivalent one a turn away.
    target_->setRotation(progress == 1.0f ? end_ : start_ + turn_ * progress);
}

RotateTo* RotateTo::clone() const { return create(getDuration(), end_); }

RotateBy* RotateBy::create(float duration, float degrees) { return autoreleased(new RotateBy(duration, degrees)); }

// Unlike the turn to an angle, nothing is wrapped here: 720 degrees makes two full turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float progress) { target_->setRotation(start_ + turn_ * progress); }

RotateBy* RotateBy::clone() const { return create(getDuration(), turn_); }
ActionInterval* RotateBy::reverse() const { return create(getDuration(), -turn_); }

}  // namespace tide

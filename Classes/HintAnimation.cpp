/*
 * Gives the player two independent pointers, a spinning ring and a hand, by running actions on two
 * sprites that init creates once and each hint reuses. A show method stops the sprite's old
 * actions and sets again what the new hint relies on, since an interrupted hint can leave scale,
 * opacity or visibility half changed. init must succeed before a hint is asked for, because both
 * sprite pointers are null until then. The static helpers animate nodes passed in by the caller
 * and touch neither sprite.
 */
#include "HintAnimation.h"

#include "ScreenMetrics.h"
#include "action/appearance_actions.h"
#include "action/composite_actions.h"
#include "action/instant_actions.h"
#include "action/motion_actions.h"
#include "scene/sprite.h"

using tide::DelayTime;
using tide::RepeatForever;
using tide::ScaleTo;
using tide::Sequence;
using tide::Vec2;

namespace {

const Vec2 kOutOfSight{1000000.0f, 1000000.0f};
const Vec2 kPutAway{10000.0f, 100000.0f};
constexpr int kRingZOrder = 100000;

tide::Sprite* hiddenSprite(tide::Layer& layer, const char* file) {
    tide::Sprite* sprite = tide::Sprite::create(file);
    sprite->setPosition(kOutOfSight);
    sprite->setOpacity(0);
    sprite->setScale(undistortedScale());
    layer.addChild(sprite);
    return sprite;
}

}  // namespace

bool HintAnimation::init() {
    if (!Layer::init()) return false;
    hand = hiddenSprite(*this, "Indication_Hand.png");
    ring = hiddenSprite(*this, "round-indication.png");
    return true;
}

void HintAnimation::putAway(tide::Sprite* sprite) {
    sprite->stopAllActions();
    sprite->setPosition(kPutAway);
    // Scale and the visible flag stay as they were, so the show methods set both themselves.
    sprite->setOpacity(0);
}

void HintAnimation::showAt(tide::Sprite* sprite, Vec2 position) {
    sprite->setRotation(static_cast<float>(handAngle));
    // A one-way trip stopped between its Hide and Show leaves the hand invisible; without this
    // line the next blink would not be seen.
    sprite->setVisible(true);
    sprite->setPosition(position);
}

void HintAnimation::RoundHint(Vec2 position, float delay) {
    float s = undistortedScale();
    ring->setScale(0.5f * s);
    ring->stopAllActions();
    // A ring shown before stays out of sight through the new delay too.
    ring->setOpacity(0);
    ring->setLocalZOrder(kRingZOrder);
    ring->runAction(
        Sequence::create(DelayTime::create(delay), tide::FadeTo::create(0.01f, 255), ScaleTo::create(0.0f, s)));
    showAt(ring, position);
    // The spin and the pulse start at once and run through the delay as well; zero opacity keeps
    // them unseen until the sequence above fades the ring in.
    ring->runAction(RepeatForever::create(tide::RotateBy::create(4.0f, 360.0f)));
    ring->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, 0.6f * s), DelayTime::create(0.01f),
                                                           ScaleTo::create(0.2f, 0.5f * s), DelayTime::create(0.01f))));
}

void HintAnimation::HideRoundHint() { putAway(ring); }

void HintAnimation::BlinkHint(Vec2 position, float delay) {
    // Scale 0 hides the hand during the delay, because the blink below is already changing its
    // opacity. One cycle is 0.5 + 0.5 + 0.3 + 0.2 = 1.5 s, so with a delay of 1 s the hand appears
    // just as it starts to fade out.
    hand->setScale(0.0f);
    hand->stopAllActions();
    hand->runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(0.0f, PX(), PY())));
    showAt(hand, position);
    hand->runAction(RepeatForever::create(Sequence::create(tide::FadeIn::create(0.5f), DelayTime::create(0.5f),
                                                           tide::FadeOut::create(0.3f), DelayTime::create(0.2f))));
}

void HintAnimation::HideHint() { putAway(hand); }

// The travelling hand starts at `start`, whole, at its normal size and turned by handAngle.
void HintAnimation::prepareHandToTravel(Vec2 start) {
    hand->stopAllActions();
    hand->setScale(undistortedScale());
    hand->setOpacity(255);
    hand->setRotation(static_cast<float>(handAngle));
    hand->setPosition(start);
}

tide::Repeat* HintAnimation::trips(tide::FiniteTimeAction* trip, int times) {
    // A negative count becomes 0; cast directly, -1 would turn into the largest unsigned value and
    // the trips would practically never end.
    return tide::Repeat::create(trip, times > 0 ? static_cast<unsigned>(times) : 0u);
}

void HintAnimation::TwoWayHintAnimation(float delay, Vec2 from, Vec2 to, int times, float seconds) {
    prepareHandToTravel(from);
    // The hand is already visible at the start while the delay runs; the delay only holds back the
    // first move.
    hand->setVisible(true);
    auto* trip = Sequence::create(tide::MoveTo::create(seconds, to), tide::MoveTo::create(seconds, from));
    hand->runAction(Sequence::create(DelayTime::create(delay), trips(trip, times)));
}

void HintAnimation::OneWayHintAnimation(float delay, Vec2 from, Vec2 to, int times, float seconds) {
    Vec2 shift{50.0f * PX(), 0.0f};
    prepareHandToTravel(from + shift);
    hand->setVisible(false);
    // Hiding before Place keeps the jump back to the start out of sight. A round lasts seconds +
    // 0.2, so a delay of 0.5 and three trips of 1 s end after 0.5 + 3 · 1.2 = 4.1 s, with the hand
    // shown at the start again.
    auto* trip = Sequence::create(tide::MoveTo::create(seconds, to + shift), tide::Hide::create(),
                                  tide::Place::create(from + shift), DelayTime::create(0.2f), tide::Show::create());
    hand->runAction(Sequence::create(DelayTime::create(delay), tide::Show::create(), trips(trip, times)));
}

void HintAnimation::setScalingEffect(tide::Node* node) {
    node->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.3f, 1.1f * PX(), 1.1f * PY()), ScaleTo::create(0.3f, PX(), PY()))));
}

void HintAnimation::StopScalingEffect(tide::Node* node) {
    // Stops whatever else the node is running, not just the pulse, and the scale is then reset
    // because the pulse may be cut off at any size.
    node->stopAllActions();
    node->setScale(PX(), PY());
}

void HintAnimation::ToolPut(tide::Node* node) {
    node->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f * PX(), 0.9f * PY()),
                                     ScaleTo::create(0.1f, 0.9f * PX(), 1.1f * PY()),
                                     ScaleTo::create(0.1f, PX(), PY())));
}

// HintAnimation: shows the child where to act, with a round ring that spins and pulses over a
// target and a pointing hand that blinks in place or travels between two points.
//
// Each object has one ring and one hand, both children of this layer. Showing one again
// restarts its animation at the new place; putting one away stops it, moves it off screen
// and makes it transparent. The ring and the hand are independent of each other.
#pragma once

#include "base/math.h"
#include "scene/layer.h"

namespace tide {
class FiniteTimeAction;
class Repeat;
class Sprite;
}  // namespace tide

class HintAnimation : public tide::Layer {
public:
    static HintAnimation* create() { return tide::createInitialized<HintAnimation>(); }
    bool init() override;

    // The ring over `position`: it appears after `delay`, then turns once every 4 s and pulses
    // between 0.5·s and 0.6·s.
    void RoundHint(tide::Vec2 position, float delay);
    void HideRoundHint();

    // The hand at `position`: it appears after `delay` and fades in and out every 1.5 s.
    void BlinkHint(tide::Vec2 position, float delay);
    void HideHint();

    // The hand at `from` (shown after `delay`), then `times` times: a move to `to` over
    // `seconds` and back.
    void TwoWayHintAnimation(float delay, tide::Vec2 from, tide::Vec2 to, int times, float seconds);
    // The hand from `from` to `to`, 50·PX to the right of both, shown after `delay`; then
    // `times` times: the move over `seconds`, hidden, back at the start and shown 0.2 s later.
    void OneWayHintAnimation(float delay, tide::Vec2 from, tide::Vec2 to, int times, float seconds);

    // A node pulsing forever between 1.1 and 1 times (PX, PY), and its end at (PX, PY).
    static void setScalingEffect(tide::Node* node);
    static void StopScalingEffect(tide::Node* node);
    // A node squashing once, as when a tool is put down.
    static void ToolPut(tide::Node* node);

    tide::Sprite* hand = nullptr;  // "Indication_Hand.png"
    tide::Sprite* ring = nullptr;  // "round-indication.png"; owners may change its image and scale
    // Turned onto the hand and the ring each time they are shown.
    int handAngle = 0;

private:
    void putAway(tide::Sprite* sprite);
    void showAt(tide::Sprite* sprite, tide::Vec2 position);
    void prepareHandToTravel(tide::Vec2 start);
    static tide::Repeat* trips(tide::FiniteTimeAction* trip, int times);
};

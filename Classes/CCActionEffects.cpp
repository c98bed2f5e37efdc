/*
 * Moves, scales or shakes a node according to the effect asked for. CCEntryAction() turns the
 * effect into a direction or a factor and passes it to one of five helpers, each of which builds a
 * sequence and starts it on the node. Except for the shake, effects do not stop what the node is
 * already running.
 */
#include "CCActionEffects.h"

#include <array>
#include <vector>

#include "ScreenMetrics.h"
#include "action/composite_actions.h"
#include "action/ease_actions.h"
#include "action/motion_actions.h"
#include "base/log.h"
#include "scene/node.h"

using tide::Node;
using tide::Sequence;
using tide::Vec2;

namespace {

constexpr float kElasticPeriod = 1.0f;
constexpr float kJoltTime = 0.03f;

// The shake's jolts, in design units from where the node stands; the last brings it home.
constexpr std::array<Vec2, 16> kJolts{{{3, 3},  {0, -4}, {-5, 0}, {3, 1},  {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                                       {0, -4}, {-5, 0}, {3, 3},  {3, 3},  {0, -4}, {-5, 0}, {3, 3},  {0, 0}}};

void enter(Node* node, float d, float t, Vec2 away) {
    // Home is read before the node is moved away. Starting a second entrance while the first is
    // still under way would take the displaced position as home, and the node would end there.
    Vec2 home = node->getPosition();
    node->setPosition(home + away);
    node->runAction(Sequence::create(tide::DelayTime::create(t),
                                     tide::EaseElasticOut::create(tide::MoveTo::create(d, home), kElasticPeriod)));
}

void leave(Node* node, float d, float t, Vec2 away) {
    // The move is relative, so unlike enter() this needs no home position.
    node->runAction(
        Sequence::create(tide::DelayTime::create(t), tide::EaseBackIn::create(tide::MoveBy::create(d, away))));
}

void pulse(Node* node, float d, float t, float factor) {
    // Both steps aim at multiples of s, not of the node's present scale, so a node with unequal x
    // and y scales ends uniform.
    float s = undistortedScale();
    node->runAction(Sequence::create(tide::DelayTime::create(t), tide::ScaleTo::create(d, factor * s),
                                     tide::ScaleTo::create(d, s)));
}

void shake(Node* node, float t) {
    // Running moves are stopped first, or they would pull the node away from the jolts. Home is
    // then wherever the node stands, even halfway through a move.
    node->stopAllActions();
    Vec2 home = node->getPosition();
    std::vector<tide::FiniteTimeAction*> steps{tide::DelayTime::create(t)};
    // Each jolt is measured from home, not from the jolt before, so the offsets do not add up. The
    // sixteen take 16 x 0.03 = 0.48 s after the delay.
    for (Vec2 jolt : kJolts) steps.push_back(tide::MoveTo::create(kJoltTime, home + designPoint(jolt.x, jolt.y)));
    node->runAction(Sequence::createWithActions(steps));
}

void wobble(Node* node, float d) {
    float s = undistortedScale();
    float big = 1.2f * s;
    // Five steps of d each: with d = 0.1 the wobble lasts 0.5 s.
    node->runAction(Sequence::create(tide::ScaleTo::create(d, big, s), tide::ScaleTo::create(d, s, big),
                                     tide::ScaleTo::create(d, big, s), tide::ScaleTo::create(d, s, big),
                                     tide::ScaleTo::create(d, s)));
}

}  // namespace

void CCActionEffects::CCEntryAction(Node* node, float d, float t, ActionEffects effect) {
    if (!node) {
        tide::logMessage(tide::LogLevel::Warning, "game", "CCEntryAction: no node for effect %d",
                         static_cast<int>(effect));
        return;
    }
    Vec2 up = designPoint(0.0f, kDesignHeight);
    Vec2 right = designPoint(kDesignWidth, 0.0f);
    switch (effect) {
        case ActionEffects::EnterFromTop: return enter(node, d, t, up);
        case ActionEffects::EnterFromBottom: return enter(node, d, t, -up);
        case ActionEffects::EnterFromLeft: return enter(node, d, t, -right);
        case ActionEffects::EnterFromRight: return enter(node, d, t, right);
        case ActionEffects::LeaveUpwards: return leave(node, d, t, up);
        case ActionEffects::LeaveDownwards: return leave(node, d, t, -up);
        case ActionEffects::LeaveToTheLeft: return leave(node, d, t, -right);
        case ActionEffects::LeaveToTheRight: return leave(node, d, t, right);
        case ActionEffects::Press: return pulse(node, d, t, 0.8f);
        case ActionEffects::Pop: return pulse(node, d, t, 1.1f);
        case ActionEffects::Shake: return shake(node, t);
        case ActionEffects::Wobble: return wobble(node, d);
    }
    // Each case above returns, so this is reached only by a value that is none of the enumerators.
    tide::logMessage(tide::LogLevel::Warning, "game", "CCEntryAction: no effect %d", static_cast<int>(effect));
}

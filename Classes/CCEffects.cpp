/*
 * Animates nodes with short sequences of scale, hop and lean steps. The public functions choose
 * targets and times, a few shared builders turn them into sequences, and run() starts the result
 * on the node. Targets are worked out from the screen multipliers when the effect is built, so the
 * resting size does not depend on the scale the node had before. Nothing here stops earlier
 * actions: a caller that starts an effect again must stop the old one, or both will drive the
 * scale. Apart from the effects, there is a shuffle of the numbers 1 to n.
 */
#include "CCEffects.h"

#include <initializer_list>
#include <numeric>
#include <utility>
#include <vector>

#include "CCJitter.h"
#include "ScreenMetrics.h"
#include "action/composite_actions.h"
#include "action/ease_actions.h"
#include "action/instant_actions.h"
#include "action/motion_actions.h"
#include "base/log.h"
#include "base/random.h"
#include "scene/node.h"

using tide::DelayTime;
using tide::FiniteTimeAction;
using tide::Node;
using tide::ScaleTo;
using tide::Sequence;
using tide::Vec2;

namespace {

// Scale targets as (x, y): factors of (PX, PY) for nodes that fill their design size, or of s.
Vec2 designScale(float fx = 1.0f, float fy = 1.0f) { return designPoint(fx, fy); }
// The same factor on both axes keeps a round picture round when PX and PY differ.
Vec2 roundScale(float f = 1.0f) { return {f * undistortedScale(), f * undistortedScale()}; }

ScaleTo* scaleTo(float d, Vec2 scale) { return ScaleTo::create(d, scale.x, scale.y); }

// One scale after another, each taking `step`.
std::vector<FiniteTimeAction*> scaleSteps(float step, std::initializer_list<Vec2> scales) {
    std::vector<FiniteTimeAction*> steps;
    for (Vec2 scale : scales) steps.push_back(scaleTo(step, scale));
    return steps;
}

Sequence* afterDelay(float delay, std::vector<FiniteTimeAction*> steps) {
    // The list is taken by value, so putting the delay in front does not change the caller's copy.
    steps.insert(steps.begin(), DelayTime::create(delay));
    return Sequence::createWithActions(steps);
}

void run(Node* node, tide::Action* action, const char* effect) {
    // The action has already been built by the time the node is checked; with no node it is not
    // started, and the log names the effect that was asked for.
    if (!node) {
        tide::logMessage(tide::LogLevel::Warning, "game", "%s: no node to run on", effect);
        return;
    }
    node->runAction(action);
}

// The bouncing jellies: squash wide, stretch tall, hop in place, then rest.
Sequence* bounce(float a, float b, Vec2 wide, Vec2 tall, float hop, Vec2 rest) {
    std::vector<FiniteTimeAction*> steps = scaleSteps(a, {wide, tall});
    // The hop has no displacement, so the node lands where it took off. In all the bounce lasts b
    // + 5a: with a = 0.1 and b = 0.5 that is 1 s.
    steps.push_back(tide::JumpBy::create(2.0f * a, {}, hop, 1));
    steps.push_back(scaleTo(a, rest));
    return afterDelay(b, std::move(steps));
}

Sequence* bounceInPlace(float a, float b, Vec2 rest) {
    return bounce(a, b, designScale(1.2f, 0.9f), designScale(0.85f, 1.0f), 25.0f * PY(), rest);
}

// Squeezed to `squeezed` in `squeezeTime`, then springing back to `rest` in `springTime`.
Sequence* springBack(Vec2 squeezed, float squeezeTime, Vec2 rest, float springTime) {
    // The back-out ease carries the scale a little past `rest` before it settles. Callers pass
    // their b as the squeeze time and their a as the spring time, so b is no delay here.
    return Sequence::create(scaleTo(squeezeTime, squeezed), tide::EaseBackOut::create(scaleTo(springTime, rest)));
}

// The shaking jellies: swell, tall, wide, tall, rest.
Sequence* shake(float a, Vec2 swollen, Vec2 tall, Vec2 wide, Vec2 rest) {
    // `tall` comes twice, on either side of `wide`, which makes five steps and a total of 5a.
    return Sequence::createWithActions(scaleSteps(a, {swollen, tall, wide, tall, rest}));
}

Sequence* shakeScreenSized(float a, Vec2 rest) {
    return shake(a, roundScale(1.2f), designScale(1.0f, 1.2f), designScale(1.2f, 1.0f), rest);
}

tide::RepeatForever* pulseForever(float a, float b, Vec2 swollen, Vec2 rest) {
    // The delay is inside the repeated sequence, so there is a pause of b before each swell and a
    // round takes b + 2a.
    return tide::RepeatForever::create(afterDelay(b, scaleSteps(a, {swollen, rest})));
}

tide::Spawn* hopLeaning(float a, float degrees, Vec2 scale) {
    // Hop, lean and stretch run side by side and all end after a. The rotation is to an absolute
    // angle, so the lean does not build up from round to round.
    return tide::Spawn::create(tide::JumpBy::create(a, {}, 10.0f * PY(), 1), tide::RotateTo::create(a, degrees),
                               scaleTo(a, scale));
}

}  // namespace

void CCEffects::ButtonClickeffect(Node* sprite, float t, float d) {
    run(sprite, afterDelay(t, scaleSteps(d, {designScale(0.8f, 0.8f), designScale()})), "ButtonClickeffect");
}

void CCEffects::BouncingJelly(Node* sprite, float a, float b) {
    run(sprite, bounceInPlace(a, b, designScale()), "BouncingJelly");
}

void CCEffects::BouncingJelly_Inner(Node* sprite, float a, float b) {
    run(sprite, bounceInPlace(a, b, roundScale()), "BouncingJelly_Inner");
}

void CCEffects::BouncingJelly_Inner1(Node* sprite, float a, float b) {
    // Plain factors and a hop of 25 without PY: the parent's scale is expected to supply the
    // screen multipliers, and using them here too would apply them twice.
    run(sprite, bounce(a, b, {1.2f, 0.9f}, {0.85f, 1.0f}, 25.0f, {1.0f, 1.0f}), "BouncingJelly_Inner1");
}

void CCEffects::BouncingJelly_Repeat(Node* sprite, float a, float b) {
    // A round lasts b + 5a, and the node rests at s during the delay that opens the next one.
    run(sprite, tide::RepeatForever::create(bounceInPlace(a, b, roundScale())), "BouncingJelly_Repeat");
}

void CCEffects::BouncingJelly_Square(Node* sprite, float a, float b) {
    run(sprite, afterDelay(b, scaleSteps(a, {designScale(1.2f, 0.9f), designScale(0.85f, 1.0f), designScale()})),
        "BouncingJelly_Square");
}

void CCEffects::BouncingJelly_Circle(Node* sprite, float a, float b) {
    // The squash and stretch use PX and PY, and only the last step goes to s, so the node ends
    // undistorted.
    run(sprite, afterDelay(b, scaleSteps(a, {designScale(1.2f, 0.9f), designScale(0.85f, 1.0f), roundScale()})),
        "BouncingJelly_Circle");
}

void CCEffects::SmartJelly(Node* sprite, float a, float b) {
    run(sprite, springBack(designScale(1.0f, 0.4f), b, designScale(), a), "SmartJelly");
}

void CCEffects::SmartJelly_Square(Node* sprite, float a, float b) { SmartJelly(sprite, a, b); }

void CCEffects::SmartJelly_Circle(Node* sprite, float a, float b) {
    run(sprite, springBack(designScale(1.0f, 0.4f), b, roundScale(), a), "SmartJelly_Circle");
}

void CCEffects::SimpleJelly(Node* sprite, float a, float) {
    // Plain factors again, ending at exactly 1, whatever the screen multipliers are.
    run(sprite, shake(a, {1.2f, 1.2f}, {1.0f, 1.2f}, {1.2f, 1.0f}, {1.0f, 1.0f}), "SimpleJelly");
}

void CCEffects::ShakingJelly(Node* sprite, float a, float) {
    run(sprite, shakeScreenSized(a, roundScale()), "ShakingJelly");
}

void CCEffects::ShakingJelly_Circle(Node* sprite, float a, float b) { ShakingJelly(sprite, a, b); }

void CCEffects::ShakingJelly_Circle_Inner(Node* sprite, float a, float b) { ShakingJelly(sprite, a, b); }

void CCEffects::ShakingJelly_Square(Node* sprite, float a, float) {
    run(sprite, shakeScreenSized(a, designScale()), "ShakingJelly_Square");
}

void CCEffects::ShakingJelly_Square_m(Node* sprite, float a, float b) { ShakingJelly_Square(sprite, a, b); }

void CCEffects::ShakingJelly_Square_inner(Node* sprite, float a, float b) {
    // The squeezed and resting scales are plain factors, so the node ends at 1;
    // ShakingJelly_Square_menu is the form that takes the screen into account.
    run(sprite, springBack({1.0f, 1.4f}, b, {1.0f, 1.0f}, a), "ShakingJelly_Square_inner");
}

void CCEffects::ShakingJelly_Square_menu(Node* sprite, float a, float b) {
    run(sprite, springBack(designScale(1.0f, 1.4f), b, roundScale(), a), "ShakingJelly_Square_menu");
}

void CCEffects::Jumping_Circle(Node* sprite, float a, float b) {
    // The delay belongs to the round. From the second round on, the node waits out b still leaning
    // 5 degrees to the right and stretched wide, as the last hop left it.
    Sequence* round = Sequence::create(DelayTime::create(b), hopLeaning(a, -5.0f, designScale(1.0f, 1.1f)),
                                       hopLeaning(a, 5.0f, designScale(1.1f, 1.0f)));
    run(sprite, tide::RepeatForever::create(round), "Jumping_Circle");
}

void CCEffects::Indication_Square(Node* sprite, float a, float b) {
    run(sprite, pulseForever(a, b, designScale(1.05f, 1.05f), designScale()), "Indication_Square");
}

void CCEffects::Indication_Square1(Node* sprite, float a, float b) {
    run(sprite, pulseForever(a, b, designScale(1.15f, 1.15f), designScale()), "Indication_Square1");
}

void CCEffects::Indication_Circle(Node* sprite, float a, float b) { Indication_Square(sprite, a, b); }

void CCEffects::Indication_Circle_Large(Node* sprite, float a, float b) {
    // It swells from s but in proportion to PX and PY, so where those differ the picture is
    // slightly distorted at its largest.
    run(sprite, pulseForever(a, b, designScale(1.15f, 1.15f), roundScale()), "Indication_Circle_Large");
}

void CCEffects::Visible_Effect(Node* sprite, float, float b) {
    // Nothing here hides the node beforehand; the caller must have done so for the delay to be
    // seen.
    run(sprite, Sequence::create(DelayTime::create(b), tide::Show::create()), "Visible_Effect");
}

void CCEffects::Shaky(Node* sprite, float a, float) {
    run(sprite, CCJitter::create(a, {2.0f * PX(), 2.0f * PY()}), "Shaky");
}

void CCEffects::GenerateRandomUniqueNSValue(int n, std::span<int> out) {
    if (n > static_cast<int>(out.size())) {
        tide::logMessage(tide::LogLevel::Warning, "game",
                         "GenerateRandomUniqueNSValue: %d values asked for, room for %zu", n, out.size());
        n = static_cast<int>(out.size());
    }
    // This must come before the cast below, which would turn a negative n into a huge size. `out`
    // is left untouched.
    if (n <= 0) return;
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Walks down from the last place, swapping each with a random place at or below it, so a
    // number once settled is not moved again. With n = 3, order starts as 0 1 2; drawing j = 0 for
    // i = 2 gives 2 1 0, drawing j = 1 for i = 1 changes nothing, and the result written is 3 2 1.
    for (int i = n - 1; i >= 0; --i) {
        auto j = tide::random32() % static_cast<uint32_t>(i + 1);
        std::swap(order[static_cast<std::size_t>(i)], order[j]);
    }
    for (int k = 0; k < n; ++k) {
        out[static_cast<std::size_t>(k)] = order[static_cast<std::size_t>(k)] + 1;
        tide::logMessage(tide::LogLevel::Debug, "game", "NewAry[%d]=%d", k, out[static_cast<std::size_t>(k)]);
    }
}

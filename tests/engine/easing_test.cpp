/*
 * Checks the easing curves first as plain functions at points where the result is easy to work
 * out, then as wrappers that bend the timing of a real move. The second part runs through the
 * director at 60 frames a second, so 30 frames bring a one-second action to the middle of its
 * curve.
 */
#include <gtest/gtest.h>

#include "action/ease_actions.h"
#include "action/easing.h"
#include "action/motion_actions.h"
#include "engine_fixture.h"

namespace tide {
namespace {

TEST(Easing, CurvesHaveTheirStandardValuesAtKnownPoints) {
    struct Case {
        const char* what;
        float (*curve)(float);
        float t, expected;
    };
    // Fixes the period, and as a lambda without captures still converts to the plain function
    // pointer the table holds.
    auto elastic = [](float t) { return easing::elasticOut(t, 0.3f); };
    auto elasticSlow = [](float t) { return easing::elasticOut(t, 1.0f); };
    // The elastic row at 0.1 has decayed to 2^-1 = 0.5 and its sine is 0.5 as well, so it stands
    // 0.25 above 1.
    const Case cases[] = {
        {"back-in starts by backing off", easing::backIn, 0.5f, -0.0876975f},
        {"back-in ends at 1", easing::backIn, 1.0f, 1.0f},
        {"back-out overshoots", easing::backOut, 0.5f, 1.0876975f},
        {"back-out starts at 0", easing::backOut, 0.0f, 0.0f},
        {"bounce-out first arc", easing::bounceOut, 0.2f, 0.3025f},
        {"bounce-out touches down", easing::bounceOut, 1.0f / 2.75f, 1.0f},
        {"bounce-out second bounce", easing::bounceOut, 0.8f, 0.94f},
        {"bounce-out rests at 1", easing::bounceOut, 1.0f, 1.0f},
        {"elastic-out overshoots early", elastic, 0.1f, 1.25f},
        {"elastic-out ends at 1", elastic, 1.0f, 1.0f},
        {"elastic-out with period 1 at a quarter", elasticSlow, 0.25f, 1.0f},
        {"elastic-out with period 1 at a half", elasticSlow, 0.5f, 1.0f + 0.03125f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve(c.t), c.expected, 1e-4f) << c.what;
    }
}

class EasedActions : public testing::EngineTest {};

TEST_F(EasedActions, AnEasedMoveFollowsItsCurveAndLandsExactly) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(EaseBackOut::create(MoveBy::create(1, {100, 0})));
    director.stepFrames(30);
    // Half way, the curve gives 1.0876975, and times 100 units that is past the target.
    EXPECT_NEAR(node->getPositionX(), 108.76975f, 1e-2f);  // overshoot
    director.stepFrames(30);
    // Compared exactly, since the curve must end at 1 and leave no remainder of the overshoot.
    EXPECT_EQ(node->getPositionX(), 100.0f);

    // Reversed: the reversed move along the mirrored curve, a back-in.
    ActionEase* back = EaseBackOut::create(MoveBy::create(1, {100, 0}))->reverse();
    node->runAction(back);
    director.stepFrames(30);
    // The way back is -100 units and back-in gives -0.0876975 half way, so the node first moves
    // further right.
    EXPECT_NEAR(node->getPositionX(), 100.0f + 8.76975f, 1e-2f);
    director.stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-3f);
}

TEST_F(EasedActions, EasingNothingIsRefused) {
    testing::LogCapture logs;
    EXPECT_EQ(EaseBounceOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseElasticOut::create(nullptr, 1.0f), nullptr);
    // One message for each refused call.
    EXPECT_EQ(logs.lines.size(), 2u);
}

}  // namespace
}  // namespace tide

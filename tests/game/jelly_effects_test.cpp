/*
 * Runs the CCEffects recipes on a bare node and samples its scale, position and rotation at chosen
 * frames. The screen's unequal multipliers show which resting scale a recipe uses: the screen's
 * own, the round one or plain 1. Finite recipes must stop on time, endless ones must repeat in
 * step, and shaking must leave no trace. The last two tests leave the node aside and check the
 * generator of shuffled numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "CCEffects.h"
#include "action/motion_actions.h"
#include "base/random.h"
#include "kit_fixture.h"

namespace kit_test {
namespace {

using tide::Vec2;

class JellyEffects : public StretchedScreen {
protected:
    void SetUp() override {
        StretchedScreen::SetUp();
        node = tide::Node::create();
        node->setPosition(200.0f, 300.0f);
        layer->addChild(node);
    }
    void expectScale(Vec2 scale) const {
        EXPECT_NEAR(node->getScaleX(), scale.x, 1e-4f);
        EXPECT_NEAR(node->getScaleY(), scale.y, 1e-4f);
    }

    tide::Node* node = nullptr;
};

TEST_F(JellyEffects, ButtonClickEndsAtTheScreenScaleWhateverTheScaleBefore) {
    // The zero scale matters: an effect that multiplied the current scale could not leave it. From
    // each start the click goes to 1.2 x 1.6 in 6 frames and to 1.5 x 2 in 6 more.
    const Vec2 before[] = {{0, 0}, {0.3f, 0.3f}, {1, 1}, {kPX, kPY}, {4.2f, 0.5f}};
    for (Vec2 scale : before) {
        SCOPED_TRACE(testing::Message() << scale.x << " x " << scale.y);
        node->setScale(scale.x, scale.y);
        CCEffects::ButtonClickeffect(node, 0.0f, 0.1f);
        director.stepFrames(6);
        expectScale({0.8f * kPX, 0.8f * kPY});
        director.stepFrames(6);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        // Compared exactly, without a tolerance, so that repeated clicks cannot let the scale
        // drift.
        EXPECT_EQ(node->getScaleX(), kPX);
        EXPECT_EQ(node->getScaleY(), kPY);
    }
}

TEST_F(JellyEffects, ButtonClickWaitsItsDelayFirst) {
    node->setScale(kPX, kPY);
    CCEffects::ButtonClickeffect(node, 0.1f, 0.2f);
    // The delay is the first number here and each half of the click takes the second, so the whole
    // lasts 0.1 + 0.2 + 0.2 = 0.5 s.
    stepSeconds(0.1);
    expectScale({kPX, kPY});
    stepSeconds(0.2);
    expectScale({0.8f * kPX, 0.8f * kPY});
    stepSeconds(0.2);
    expectScale({kPX, kPY});
}

using Effect = void (*)(tide::Node*, float, float);

// Each finite recipe with a = 0.1 s and b = 0.05 s: the scale it holds at the end of its first
// step, and the one it rests at when it ends.
struct Recipe {
    const char* name;
    Effect effect;
    double firstAt;
    Vec2 first;
    double endsAt;
    Vec2 rest;
};

TEST_F(JellyEffects, EachRecipeReachesItsFirstShapeAndRestsWhenItsTimeIsUp) {
    // The three resting scales are 1.5 x 2, 1.75 x 1.75 and 1 x 1.
    const Vec2 screen{kPX, kPY}, round{kS, kS}, one{1, 1};
    const Recipe recipes[] = {
        {"BouncingJelly", CCEffects::BouncingJelly, 0.15, {1.2f * kPX, 0.9f * kPY}, 0.55, screen},
        {"BouncingJelly_Inner", CCEffects::BouncingJelly_Inner, 0.15, {1.2f * kPX, 0.9f * kPY}, 0.55, round},
        {"BouncingJelly_Inner1", CCEffects::BouncingJelly_Inner1, 0.15, {1.2f, 0.9f}, 0.55, one},
        {"BouncingJelly_Square", CCEffects::BouncingJelly_Square, 0.15, {1.2f * kPX, 0.9f * kPY}, 0.35, screen},
        {"BouncingJelly_Circle", CCEffects::BouncingJelly_Circle, 0.15, {1.2f * kPX, 0.9f * kPY}, 0.35, round},
        {"SmartJelly", CCEffects::SmartJelly, 0.05, {kPX, 0.4f * kPY}, 0.15, screen},
        {"SmartJelly_Square", CCEffects::SmartJelly_Square, 0.05, {kPX, 0.4f * kPY}, 0.15, screen},
        {"SmartJelly_Circle", CCEffects::SmartJelly_Circle, 0.05, {kPX, 0.4f * kPY}, 0.15, round},
        {"SimpleJelly", CCEffects::SimpleJelly, 0.1, {1.2f, 1.2f}, 0.5, one},
        {"ShakingJelly", CCEffects::ShakingJelly, 0.1, {1.2f * kS, 1.2f * kS}, 0.5, round},
        {"ShakingJelly_Circle", CCEffects::ShakingJelly_Circle, 0.1, {1.2f * kS, 1.2f * kS}, 0.5, round},
        {"ShakingJelly_Circle_Inner", CCEffects::ShakingJelly_Circle_Inner, 0.1, {1.2f * kS, 1.2f * kS}, 0.5, round},
        {"ShakingJelly_Square", CCEffects::ShakingJelly_Square, 0.1, {1.2f * kS, 1.2f * kS}, 0.5, screen},
        {"ShakingJelly_Square_m", CCEffects::ShakingJelly_Square_m, 0.1, {1.2f * kS, 1.2f * kS}, 0.5, screen},
        {"ShakingJelly_Square_inner", CCEffects::ShakingJelly_Square_inner, 0.05, {1.0f, 1.4f}, 0.15, one},
        {"ShakingJelly_Square_menu", CCEffects::ShakingJelly_Square_menu, 0.05, {kPX, 1.4f * kPY}, 0.15, round},
    };
    for (const Recipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        // A scale of 3 appears nowhere in the table, so the shapes checked below must come from
        // the recipe and not from what the row before left behind.
        node->setScale(3.0f);
        recipe.effect(node, 0.1f, 0.05f);
        stepSeconds(recipe.firstAt);
        expectScale(recipe.first);
        // Stops one frame short of the end. For BouncingJelly 0.55 - 0.15 is 24 frames, so 23 are
        // stepped here and the single frame below must finish it, which pins the length to the
        // frame.
        stepSeconds(recipe.endsAt - recipe.firstAt - 1.0 / 60.0);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "ended early";
        director.stepFrames(1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "still running";
        expectScale(recipe.rest);
        EXPECT_NEAR(node->getPositionY(), 300.0f, 1e-3f) << "the hop lands where it took off";
    }
}

TEST_F(JellyEffects, BouncingJellyHopsTwentyFiveUnitsHigh) {
    CCEffects::BouncingJelly(node, 0.1f, 0.0f);
    // With no delay, 0.3 s is the top of the hop: 25 * 2 = 50 units up, at y = 350.
    stepSeconds(0.3);
    EXPECT_NEAR(node->getPositionY(), 300.0f + 25.0f * kPY, 1e-2f) << "at the top of the hop";
}

// Each endless recipe with a = 0.1 s and b = 0.05 s: the two shapes it holds after the delay
// and one step, and after a second step; then it starts again with its delay.
struct Endless {
    const char* name;
    Effect effect;
    Vec2 first, second;
};

TEST_F(JellyEffects, EndlessRecipesRepeatWithTheirDelay) {
    const Endless recipes[] = {
        {"Indication_Square", CCEffects::Indication_Square, {1.05f * kPX, 1.05f * kPY}, {kPX, kPY}},
        {"Indication_Square1", CCEffects::Indication_Square1, {1.15f * kPX, 1.15f * kPY}, {kPX, kPY}},
        {"Indication_Circle", CCEffects::Indication_Circle, {1.05f * kPX, 1.05f * kPY}, {kPX, kPY}},
        {"Indication_Circle_Large", CCEffects::Indication_Circle_Large, {1.15f * kPX, 1.15f * kPY}, {kS, kS}},
        {"Jumping_Circle", CCEffects::Jumping_Circle, {kPX, 1.1f * kPY}, {1.1f * kPX, kPY}},
    };
    for (const Endless& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        // An endless recipe does not finish by itself, so the one from the row before would go on
        // pulling at the scale.
        node->stopAllActions();
        node->setScale(1.0f);
        recipe.effect(node, 0.1f, 0.05f);
        for (int round = 0; round < 3; ++round) {
            // One round is the 0.05 s delay and two steps of 0.1 s, 0.25 s in all. If the delay
            // ran just once, the second round would be 0.05 s ahead and miss its shapes.
            stepSeconds(0.15);
            expectScale(recipe.first);
            stepSeconds(0.1);
            expectScale(recipe.second);
        }
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    }
}

TEST_F(JellyEffects, JumpingCircleLeansLeftThenRight) {
    CCEffects::Jumping_Circle(node, 0.1f, 0.0f);
    stepSeconds(0.1);
    EXPECT_NEAR(node->getRotation(), -5.0f, 1e-4f);
    stepSeconds(0.05);
    // Half way through the second step the node is at the top of its jump, 10 * 2 = 20 units up.
    EXPECT_NEAR(node->getPositionY(), 300.0f + 10.0f * kPY, 1e-2f);
    stepSeconds(0.05);
    EXPECT_NEAR(node->getRotation(), 5.0f, 1e-4f);
}

TEST_F(JellyEffects, VisibleEffectShowsTheNodeAfterItsDelay) {
    node->setVisible(false);
    CCEffects::Visible_Effect(node, 0.0f, 0.2f);
    // 0.2 s is 12 frames: still hidden after 11, shown on the twelfth.
    director.stepFrames(11);
    EXPECT_FALSE(node->isVisible());
    director.stepFrames(1);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(JellyEffects, ShakyJittersWithinTwoUnitsAndKeepsAMoveOnCourse) {
    node->runAction(tide::MoveBy::create(0.5f, {60, 0}));
    CCEffects::Shaky(node, 0.5f, 0.0f);
    bool moved = false;
    for (int frame = 1; frame < 30; ++frame) {
        director.stepFrames(1);
        // The move covers 60 units in 30 frames, 2 a frame, so taking 200 + 2 * frame away leaves
        // the jitter alone. It may reach 2 * 1.5 = 3 units across and 2 * 2 = 4 up.
        Vec2 offset = node->getPosition() - Vec2{200.0f + 2.0f * static_cast<float>(frame), 300.0f};
        EXPECT_LE(std::fabs(offset.x), 2.0f * kPX + 1e-3f);
        EXPECT_LE(std::fabs(offset.y), 2.0f * kPY + 1e-3f);
        // Without this an effect that did not shake at all would pass the limits above.
        moved = moved || offset.length() > 0.1f;
    }
    EXPECT_TRUE(moved);
    director.stepFrames(1);
    EXPECT_NEAR(node->getPositionX(), 260.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 300.0f, 1e-3f);
}

// To the bit, wherever it stood: a button shaken again and again must not creep away.
TEST_F(JellyEffects, ShakyPutsTheNodeBackExactlyWhenItEndsOrIsStopped) {
    struct Case {
        const char* how;
        int frames;  // stepped before the end, or before the actions are stopped
        bool stopped;
    };
    const Case cases[] = {{"run to its end", 60, false}, {"stopped half way", 30, true}};
    // These fractions have no exact float form, so adding an offset and taking it away again could
    // change the last bits. The position is set once per case, and five rounds would let such
    // errors add up.
    const Vec2 start{123.456f, 78.9f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        node->setPosition(start);
        for (int round = 0; round < 5; ++round) {
            CCEffects::Shaky(node, 1.0f, 0.0f);
            director.stepFrames(c.frames);
            // No frame is stepped after the stop, so stopping must itself put the node back.
            if (c.stopped) node->stopAllActions();
        }
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(node->getPositionX(), start.x);
        EXPECT_EQ(node->getPositionY(), start.y);
    }
}

TEST_F(JellyEffects, EffectWithoutANodeIsLogged) {
    tide::testing::LogCapture log;
    CCEffects::ButtonClickeffect(nullptr, 0.0f, 0.1f);
    EXPECT_EQ(log.count("ButtonClickeffect"), 1u);
}

TEST(RandomUniqueValues, AreOneToNInSomeOrderEachOnce) {
    tide::testing::LogCapture log;
    std::vector<std::array<int, 4>> orders;
    // Fixed seeds make each run repeat the same orders. Four values have 24 possible orders, and
    // 40 seeds must give more than 10 of them.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        tide::seedRandom(seed);
        std::array<int, 4> out{};
        CCEffects::GenerateRandomUniqueNSValue(4, out);
        std::array<int, 4> sorted = out;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<int, 4>{1, 2, 3, 4}));
        if (std::find(orders.begin(), orders.end(), out) == orders.end()) orders.push_back(out);
    }
    EXPECT_GT(orders.size(), 10u) << "the order hardly changes from seed to seed";
    // The last index is logged once per call, one for each of the 40 seeds.
    EXPECT_EQ(log.count("NewAry[3]="), 40u);
}

TEST(RandomUniqueValues, NeverWriteBeyondTheirRoom) {
    tide::testing::LogCapture log;
    std::array<int, 5> room{};
    // Eight values are asked for with room for three. The count is cut to the room before the
    // values are chosen, so they are 1 to 3 and not three out of 1 to 8; room[3] lies just past
    // the span and would show an overrun.
    CCEffects::GenerateRandomUniqueNSValue(8, std::span<int>(room).first(3));
    std::array<int, 3> written{room[0], room[1], room[2]};
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(room[3], 0);
    EXPECT_EQ(log.count("GenerateRandomUniqueNSValue"), 1u);
    // A count of zero or below must leave room[3] untouched, although the whole array is offered
    // this time.
    CCEffects::GenerateRandomUniqueNSValue(0, room);
    CCEffects::GenerateRandomUniqueNSValue(-2, room);
    EXPECT_EQ(room[3], 0);
}

}  // namespace
}  // namespace kit_test

/*
 * Plays the hint hand and ring on the stretched screen and reads them back after exact stretches
 * of time. A test starts a hint, steps the director's clock by whole 1/60 s frames, then checks
 * position, opacity, scale, visibility and the count of running actions. Both sprites hang on the
 * one hint node that SetUp puts on the layer. The last test passes a bare node to the static
 * effects instead.
 */
#include <gtest/gtest.h>

#include "HintAnimation.h"
#include "kit_fixture.h"
#include "scene/sprite.h"

namespace kit_test {
namespace {

using tide::Vec2;

class Hints : public StretchedScreen {
protected:
    void SetUp() override {
        StretchedScreen::SetUp();
        addImageFile("Indication_Hand.png", 60, 80);
        addImageFile("round-indication.png", 90, 90);
        hint = HintAnimation::create();
        layer->addChild(hint);
    }
    static void expectScale(const tide::Node* node, float x, float y) {
        EXPECT_NEAR(node->getScaleX(), x, 1e-4f);
        EXPECT_NEAR(node->getScaleY(), y, 1e-4f);
    }
    // Being transparent is not enough: with no action left running, no pending fade or pulse can
    // bring the sprite back. The place differs from the one where the sprites start.
    static void expectPutAway(const tide::Sprite* sprite) {
        EXPECT_EQ(sprite->getPosition(), (Vec2{10000.0f, 100000.0f}));
        EXPECT_EQ(sprite->getOpacity(), 0);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    }

    HintAnimation* hint = nullptr;
};

TEST_F(Hints, StartWithBothSpritesTransparentFarOffScreen) {
    for (tide::Sprite* sprite : {hint->hand, hint->ring}) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getParent(), hint);
        EXPECT_EQ(sprite->getPosition(), (Vec2{1000000.0f, 1000000.0f}));
        EXPECT_EQ(sprite->getOpacity(), 0);
        expectScale(sprite, kS, kS);
    }
}

TEST_F(Hints, RingAppearsAfterItsDelayThenSpinsAndPulses) {
    hint->RoundHint({300, 500}, 0.1f);
    EXPECT_EQ(hint->ring->getPosition(), (Vec2{300, 500}));
    EXPECT_EQ(hint->ring->getLocalZOrder(), 100000);
    EXPECT_TRUE(hint->ring->isVisible());
    // The 0.1 s delay is 6 frames, so the ring is hidden at frame 5 and shown at frame 7. Frame 12
    // finds the pulse at 0.6 * 1.75 = 1.05.
    director.stepFrames(5);
    EXPECT_EQ(hint->ring->getOpacity(), 0) << "seen before its delay";
    director.stepFrames(2);
    EXPECT_EQ(hint->ring->getOpacity(), 255);
    director.stepFrames(5);
    expectScale(hint->ring, 0.6f * kS, 0.6f * kS);
    // With the 12 frames before, this makes 2.0 s since the call, half of a 4 s turn. The turn
    // runs during the delay too; begun after it, it would stand at 171 degrees.
    stepSeconds(1.8);
    EXPECT_NEAR(hint->ring->getRotation(), 180.0f, 1e-2f) << "a turn every 4 s";
}

TEST_F(Hints, RingShownAgainMovesAndRestartsItsPulse) {
    hint->RoundHint({300, 500}, 0.0f);
    director.stepFrames(9);
    ASSERT_EQ(hint->ring->getOpacity(), 255);
    // The ring is still showing here, so the second call has to hide it again and set the pulse
    // back to 0.5 * 1.75 = 0.875.
    hint->RoundHint({100, 200}, 0.1f);
    EXPECT_EQ(hint->ring->getPosition(), (Vec2{100, 200}));
    expectScale(hint->ring, 0.5f * kS, 0.5f * kS);
    director.stepFrames(5);
    EXPECT_EQ(hint->ring->getOpacity(), 0) << "shown through the new delay";
    director.stepFrames(7);
    expectScale(hint->ring, 0.6f * kS, 0.6f * kS);
    EXPECT_EQ(hint->ring->getOpacity(), 255);
    EXPECT_EQ(hint->ring->getNumberOfRunningActions(), 2u) << "one turn and one pulse, not two of each";
}

TEST_F(Hints, HandAppearsAfterItsDelayAndBlinksEveryOneAndAHalfSeconds) {
    hint->BlinkHint({200, 300}, 0.1f);
    EXPECT_EQ(hint->hand->getPosition(), (Vec2{200, 300}));
    director.stepFrames(5);
    expectScale(hint->hand, 0.0f, 0.0f);
    director.stepFrames(1);
    expectScale(hint->hand, kPX, kPY);
    // Seconds since the call: in by 0.5, held to 1.0, out by 1.3, waiting to 1.5, and again.
    const struct {
        double at;
        int opacity;
    } blink[] = {{0.5, 255}, {1.0, 255}, {1.3, 0}, {1.5, 0}, {2.0, 255}};
    // Six frames have already passed, so the first step is 0.5 - 0.1 = 0.4 s. The entry at 2.0 is
    // the one at 0.5 again, a 1.5 s period later.
    double now = 0.1;
    for (const auto& b : blink) {
        stepSeconds(b.at - now);
        now = b.at;
        EXPECT_EQ(hint->hand->getOpacity(), b.opacity) << "at " << b.at << " s";
    }
}

TEST_F(Hints, PuttingOneAwayLeavesTheOtherShowing) {
    hint->RoundHint({300, 500}, 0.0f);
    hint->BlinkHint({200, 300}, 0.0f);
    director.stepFrames(3);
    hint->HideRoundHint();
    expectPutAway(hint->ring);
    EXPECT_EQ(hint->hand->getPosition(), (Vec2{200, 300}));
    EXPECT_EQ(hint->hand->getNumberOfRunningActions(), 1u);

    hint->RoundHint({300, 500}, 0.0f);
    hint->HideHint();
    expectPutAway(hint->hand);
    EXPECT_EQ(hint->ring->getPosition(), (Vec2{300, 500}));
    // No frame has passed since the ring was shown again, so the action that makes it appear still
    // runs beside the turn and the pulse.
    EXPECT_EQ(hint->ring->getNumberOfRunningActions(), 3u);
}

TEST_F(Hints, HandTravelsThereAndBackTheGivenNumberOfTimes) {
    hint->TwoWayHintAnimation(0.1f, {100, 100}, {400, 700}, 2, 0.5f);
    EXPECT_TRUE(hint->hand->isVisible());
    EXPECT_EQ(hint->hand->getOpacity(), 255);
    // Two rounds are four legs of 0.5 s, so with the delay the hand is done, back at its start,
    // after 2.1 s.
    const Vec2 stops[] = {{400, 700}, {100, 100}, {400, 700}, {100, 100}};
    stepSeconds(0.1);
    for (Vec2 stop : stops) {
        stepSeconds(0.5);
        EXPECT_NEAR(hint->hand->getPosition().distance(stop), 0.0f, 1e-2f);
    }
    EXPECT_EQ(hint->hand->getNumberOfRunningActions(), 0u);
}

TEST_F(Hints, HandTravelsOneWayAndStartsOverHiddenAfterEachTrip) {
    // 50 * 1.5 = 75, so the one-way trip starts at x = 175; the two-way trip above uses its points
    // unshifted.
    const float shift = 50.0f * kPX;
    hint->OneWayHintAnimation(0.1f, {100, 100}, {400, 700}, 2, 0.5f);
    EXPECT_FALSE(hint->hand->isVisible());
    EXPECT_EQ(hint->hand->getPosition(), (Vec2{100 + shift, 100}));
    stepSeconds(0.1);
    EXPECT_TRUE(hint->hand->isVisible());
    stepSeconds(0.5);
    EXPECT_FALSE(hint->hand->isVisible()) << "hidden at the end of the trip";
    EXPECT_EQ(hint->hand->getPosition(), (Vec2{100 + shift, 100}));
    stepSeconds(0.2);
    EXPECT_TRUE(hint->hand->isVisible());
    stepSeconds(0.7);
    EXPECT_EQ(hint->hand->getNumberOfRunningActions(), 0u);
}

TEST_F(Hints, NodeEffectsScaleAboutTheScreenMultipliers) {
    tide::Node* tool = tide::Node::create();
    layer->addChild(tool);
    HintAnimation::ToolPut(tool);
    const struct {
        float x, y;
    } squash[] = {{1.1f * kPX, 0.9f * kPY}, {0.9f * kPX, 1.1f * kPY}, {kPX, kPY}};
    for (const auto& step : squash) {
        stepSeconds(0.1);
        expectScale(tool, step.x, step.y);
    }
    EXPECT_EQ(tool->getNumberOfRunningActions(), 0u);

    HintAnimation::setScalingEffect(tool);
    for (int round = 0; round < 3; ++round) {
        stepSeconds(0.3);
        expectScale(tool, 1.1f * kPX, 1.1f * kPY);
        stepSeconds(0.3);
        expectScale(tool, kPX, kPY);
    }
    // Stopping 0.1 s into a swell catches the node between its two sizes, so the resting scale
    // checked below comes from the stop itself, not from a round that had just ended.
    stepSeconds(0.1);
    HintAnimation::StopScalingEffect(tool);
    EXPECT_EQ(tool->getNumberOfRunningActions(), 0u);
    expectScale(tool, kPX, kPY);
}

}  // namespace
}  // namespace kit_test

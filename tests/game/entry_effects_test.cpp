/*
 * Runs each effect of CCEntryAction on a node and checks where the node is, or how it is scaled,
 * at chosen frames. The screen is stretched, so distances in design units are multiplied by kPX
 * across and kPY upwards, while scales settle at kS. With 60 frames a second, the usual duration
 * of 0.2 s is 12 frames and the delay of 0.1 s is six. Checks on the last frame and on the one
 * before it, together with the count of running actions, pin down when an effect ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "CCActionEffects.h"
#include "action/motion_actions.h"
#include "kit_fixture.h"
#include "scene/menu.h"
#include "scene/sprite.h"

namespace kit_test {
namespace {

using tide::Vec2;

class EntryEffects : public StretchedScreen {
protected:
    void SetUp() override {
        StretchedScreen::SetUp();
        node = tide::Node::create();
        node->setPosition(home);
        node->setScale(kS);
        layer->addChild(node);
    }
    // Runs a move from home with d = 0.2 and t = 0.1; returns its displacement on the screen.
    Vec2 startMove(ActionEffects effect, Vec2 designAway) {
        // A case before this one may have left the node a whole screen away, so each move has to
        // begin from home again.
        node->setPosition(home);
        CCActionEffects::CCEntryAction(node, 0.2f, 0.1f, effect);
        // Each axis has its own stretch: 1024 design units upwards become 1024 * kPY on the
        // screen, and 768 sideways become 768 * kPX.
        return {designAway.x * kPX, designAway.y * kPY};
    }

    const Vec2 home{300.0f, 400.0f};
    tide::Node* node = nullptr;
};

// The node is one screen away at once, waits out the delay there and comes back home in d,
// overshooting its place on the way.
TEST_F(EntryEffects, EnterEffectsStartOneScreenAwayAndComeBackHome) {
    const std::pair<ActionEffects, Vec2> cases[] = {{ActionEffects::EnterFromTop, {0, 1024}},
                                                    {ActionEffects::EnterFromBottom, {0, -1024}},
                                                    {ActionEffects::EnterFromLeft, {-768, 0}},
                                                    {ActionEffects::EnterFromRight, {768, 0}}};
    for (auto [effect, designAway] : cases) {
        SCOPED_TRACE(static_cast<int>(effect));
        Vec2 away = startMove(effect, designAway);
        // Checked before any frame has run: the node must jump away within the call, or it would
        // be seen at home for a moment.
        EXPECT_EQ(node->getPosition(), home + away);
        stepSeconds(0.1);
        EXPECT_LT(node->getPosition().distance(home + away), 0.5f) << "moved during the delay";
        bool overshot = false;
        for (int frame = 0; frame < 11; ++frame) {
            director.stepFrames(1);
            // The dot product is negative once the node is on the far side of home from where it
            // started. For a start at the top, any offset below home counts as the overshoot.
            overshot = overshot || (node->getPosition() - home).dot(away) < 0.0f;
        }
        EXPECT_TRUE(overshot) << "no elastic overshoot";
        // The twelfth frame completes the 0.2 s, so the action must be gone and the node home.
        director.stepFrames(1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_NEAR(node->getPositionX(), home.x, 1e-3f);
        EXPECT_NEAR(node->getPositionY(), home.y, 1e-3f);
    }
}

// A panel page sliding in: the layer at x = 0 starts at x = -768·PX.
TEST_F(EntryEffects, PanelLayerSlidesInFromTheLeftInAFifthOfASecond) {
    tide::Layer* panel = tide::Layer::create();
    layer->addChild(panel);
    CCActionEffects::CCEntryAction(panel, 0.2f, 0.0f, ActionEffects::EnterFromLeft);
    EXPECT_EQ(panel->getPositionX(), -768.0f * kPX);
    // With no delay the slide is 12 frames long: still running after 11, finished on the next.
    director.stepFrames(11);
    EXPECT_EQ(panel->getNumberOfRunningActions(), 1u);
    director.stepFrames(1);
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(panel->getPositionX(), 0.0f, 1e-3f);
}

TEST_F(EntryEffects, LeaveEffectsWaitThenGoOneScreenAwayAndStay) {
    const std::pair<ActionEffects, Vec2> cases[] = {{ActionEffects::LeaveUpwards, {0, 1024}},
                                                    {ActionEffects::LeaveDownwards, {0, -1024}},
                                                    {ActionEffects::LeaveToTheLeft, {-768, 0}},
                                                    {ActionEffects::LeaveToTheRight, {768, 0}}};
    for (auto [effect, designAway] : cases) {
        SCOPED_TRACE(static_cast<int>(effect));
        Vec2 away = startMove(effect, designAway);
        stepSeconds(0.1);
        EXPECT_EQ(node->getPosition(), home);
        director.stepFrames(2);
        // The share of the way covered: 0 at home, 1 when one screen away, negative when the node
        // has moved backwards.
        float along = (node->getPosition() - home).dot(away) / away.lengthSquared();
        EXPECT_LT(along, 0.0f) << "a back-in ease first draws back";
        // A back ease draws back by about a tenth of the distance at most, so -0.11 leaves it a
        // little room.
        EXPECT_GT(along, -0.11f);
        director.stepFrames(10);
        EXPECT_NEAR(node->getPositionX(), home.x + away.x, 1e-2f);
        EXPECT_NEAR(node->getPositionY(), home.y + away.y, 1e-2f);
        // Another second shows that the node stays away and is not brought home afterwards.
        stepSeconds(1.0);
        EXPECT_NEAR(node->getPositionY(), home.y + away.y, 1e-2f);
    }
}

TEST_F(EntryEffects, PressAndPopScaleAfterTheDelayAndComeBackToS) {
    const struct {
        ActionEffects effect;
        float factor;
    } cases[] = {{ActionEffects::Press, 0.8f}, {ActionEffects::Pop, 1.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        // Starts from an uneven scale on purpose. The effect must aim at kS times its factor and
        // finish at kS on both axes, not return to the scale it found.
        node->setScale(kPX, kPY);
        CCActionEffects::CCEntryAction(node, 0.2f, 0.1f, c.effect);
        stepSeconds(0.1);
        EXPECT_EQ(node->getScaleX(), kPX) << "scaled during the delay";
        // After the delay, d is spent on reaching the factor and the same again on coming back, so
        // the whole effect lasts 0.1 + 0.2 + 0.2 s.
        stepSeconds(0.2);
        EXPECT_NEAR(node->getScaleX(), c.factor * kS, 1e-4f);
        EXPECT_NEAR(node->getScaleY(), c.factor * kS, 1e-4f);
        stepSeconds(0.2);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(node->getScaleX(), kS);
        EXPECT_EQ(node->getScaleY(), kS);
    }
}

TEST_F(EntryEffects, ShakeStopsWhatRanJoltsAboutItsPlaceAndEndsThere) {
    node->runAction(tide::MoveBy::create(5.0f, {500, 0}));
    director.stepFrames(3);
    // Three frames of 500 units in 5 s have moved the node 5 units, so the shake has to centre on
    // this place and not on home.
    Vec2 place = node->getPosition();
    CCActionEffects::CCEntryAction(node, 0.7f, 0.05f, ActionEffects::Shake);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "the move before is stopped";
    Vec2 least, most;
    // Three frames for the 0.05 s delay and 29 for sixteen jolts of 0.03 s, 0.48 s in all. The
    // duration of 0.7 passed above does not set the length.
    for (int frame = 0; frame < 3 + 29; ++frame) {
        director.stepFrames(1);
        Vec2 offset = node->getPosition() - place;
        least = {std::min(least.x, offset.x), std::min(least.y, offset.y)};
        most = {std::max(most.x, offset.x), std::max(most.y, offset.y)};
    }
    // The jolts span -5..3 design units each way; frames catch most of each jolt.
    EXPECT_GE(least.x, -5.0f * kPX);
    // A jolt lasts less than two frames, so its peak can fall between them; the largest offset
    // seen may stay short of the full 5 units.
    EXPECT_LE(least.x, -4.0f * kPX);
    EXPECT_GE(least.y, -5.0f * kPY);
    EXPECT_LE(least.y, -4.0f * kPY);
    EXPECT_LE(most.x, 3.0f * kPX + 1e-3f);
    EXPECT_GE(most.x, 2.5f * kPX);
    EXPECT_LE(most.y, 3.0f * kPY + 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "sixteen jolts of 0.03 s after the delay";
    EXPECT_NEAR(node->getPositionX(), place.x, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), place.y, 1e-3f);
}

// The settings panel ignores taps while its item wobbles: 5 steps of d.
TEST_F(EntryEffects, WobbleOfAFifthTakesOneSecond) {
    addImageFile("home.png", 80, 80);
    addImageFile("home-pressed.png", 80, 80);
    tide::Menu* menu = tide::Menu::create();
    tide::MenuItemImage* item = tide::MenuItemImage::create("home.png", "home-pressed.png");
    menu->addChild(item);
    layer->addChild(menu);
    item->setScale(kS);
    // A delay of 0.5 s is passed, but the first stretch is already complete after 12 frames, so a
    // wobble starts without waiting.
    CCActionEffects::CCEntryAction(item, 0.2f, 0.5f, ActionEffects::Wobble);
    const struct {
        int frames;
        float x, y;
    } steps[] = {{12, 1.2f * kS, kS}, {12, kS, 1.2f * kS}, {12, 1.2f * kS, kS}, {12, kS, 1.2f * kS}};
    // Width and height take turns at 1.2 times kS, one swap every 12 frames; the fifth step,
    // checked after the loop, brings both back to kS.
    for (const auto& step : steps) {
        director.stepFrames(step.frames);
        EXPECT_NEAR(item->getScaleX(), step.x, 1e-4f);
        EXPECT_NEAR(item->getScaleY(), step.y, 1e-4f);
    }
    // 4 * 12 + 11 frames are still one short of the full second.
    director.stepFrames(11);
    EXPECT_EQ(item->getNumberOfRunningActions(), 1u);
    director.stepFrames(1);
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(item->getScaleX(), kS);
    EXPECT_EQ(item->getScaleY(), kS);
}

TEST_F(EntryEffects, ShortFormsRunAtOnceAndNoNodeIsLogged) {
    CCActionEffects::CCEntryAction(node, ActionEffects::EnterFromRight);
    director.stepFrames(1);
    EXPECT_EQ(node->getPosition(), home) << "no duration: home on the next frame";

    CCActionEffects::CCEntryAction(node, 0.1f, ActionEffects::Pop);
    // This form takes a duration but no delay, so six frames are exactly the 0.1 s needed to reach
    // the factor.
    director.stepFrames(6);
    EXPECT_NEAR(node->getScaleX(), 1.1f * kS, 1e-4f) << "no delay";

    tide::testing::LogCapture log;
    // A null node must be reported once and otherwise ignored, so a caller without a node does not
    // bring the game down.
    CCActionEffects::CCEntryAction(nullptr, 0.2f, 0.0f, ActionEffects::Wobble);
    EXPECT_EQ(log.count("CCEntryAction"), 1u);
}

}  // namespace
}  // namespace kit_test

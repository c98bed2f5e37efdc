/*
 * Checks the values that actions give to a node or sprite after a known number of 1/60 second
 * frames. Most actions are covered by one table, where each row prepares a fresh node, runs an
 * action, steps the director and checks the result. Separate tests cover a node that is moved by
 * hand during a move, and frame animation, where the sprite's width tells which image is showing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "action/animate.h"
#include "action/animation.h"
#include "action/appearance_actions.h"
#include "action/composite_actions.h"
#include "action/instant_actions.h"
#include "action/motion_actions.h"
#include "engine_fixture.h"
#include "scene/sprite.h"
#include "scene/sprite_frame.h"

namespace tide {
namespace {

class ActionValues : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    Scene* scene = nullptr;
};

TEST_F(ActionValues, EachActionReachesItsValuesOnTime) {
    struct Case {
        const char* what;
        // Sets the state the action starts from. It has to run before the action does, because
        // actions such as ScaleBy and Blink work from what they find on the node.
        std::function<void(Node*)> before;
        // Builds the action only when its row is reached, so each action is created just before it
        // is run.
        std::function<Action*()> action;
        // Frames to step before the check: 30 is halfway through a 1 second action and the end of
        // a 0.5 second one.
        int frames;
        std::function<void(Node*)> check;
    };
    auto at = [](float x, float y) { return [x, y](Node* n) { n->setPosition(x, y); }; };
    auto nothing = [](Node*) {};
    // Some of the numbers, worked out. JumpBy makes 2 hops in 60 frames, so frame 15 is the top of
    // the first hop, a quarter of the way along x. RotateTo from 350 to 10 turns 20 degrees
    // forward, passing 360 halfway, yet ends on 10 and not 370. FadeOut halfway is 127.5, rounded
    // to 128. TintTo takes red from 255 to 55, so 155 halfway. Blink with 2 blinks a second hides
    // for frames up to 15 and shows up to 30, so frames 10 and 20 fall on either side.
    const std::vector<Case> cases = {
        {"MoveTo halfway", at(100, 100), [] { return MoveTo::create(1, {200, 300}); }, 30,
         [](Node* n) { EXPECT_EQ(n->getPosition(), (Vec2{150, 200})); }},
        {"MoveBy reversed comes back", at(10, 10),
         [] { auto* m = MoveBy::create(0.5f, {40, -20}); return Sequence::create(m, m->reverse()); }, 60,
         [](Node* n) { EXPECT_EQ(n->getPosition(), (Vec2{10, 10})); }},
        {"JumpBy is at its height mid-hop", at(0, 0), [] { return JumpBy::create(1, {100, 0}, 50, 2); }, 15,
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 25, 1e-3f); EXPECT_NEAR(n->getPositionY(), 50, 1e-3f); }},
        {"JumpTo lands on its place", at(0, 0), [] { return JumpTo::create(1, {30, 40}, 80, 3); }, 60,
         [](Node* n) { EXPECT_EQ(n->getPosition(), (Vec2{30, 40})); }},
        {"ScaleTo in x and y", nothing, [] { return ScaleTo::create(0.5f, 2.0f, 0.5f); }, 15,
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 1.5f); EXPECT_FLOAT_EQ(n->getScaleY(), 0.75f); }},
        {"ScaleBy multiplies the starting scale", [](Node* n) { n->setScale(2); },
         [] { return ScaleBy::create(0.5f, 3.0f); }, 30, [](Node* n) { EXPECT_FLOAT_EQ(n->getScale(), 6.0f); }},
        {"RotateTo goes the short way", [](Node* n) { n->setRotation(350); }, [] { return RotateTo::create(1, 10); },
         30, [](Node* n) { EXPECT_NEAR(n->getRotation(), 360, 1e-3f); }},
        {"RotateTo ends on the angle asked for", [](Node* n) { n->setRotation(350); },
         [] { return RotateTo::create(1, 10); }, 60, [](Node* n) { EXPECT_EQ(n->getRotation(), 10); }},
        {"RotateBy turns past a full circle", nothing, [] { return RotateBy::create(1, 540); }, 60,
         [](Node* n) { EXPECT_EQ(n->getRotation(), 540); }},
        {"FadeOut halfway", nothing, [] { return FadeOut::create(1); }, 30,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 128); }},
        {"FadeIn ends opaque", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(0.2f); }, 12,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeTo an exact value", nothing, [] { return FadeTo::create(0.5f, 254); }, 30,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 254); }},
        {"TintTo mixes each channel", nothing, [] { return TintTo::create(1, 55, 155, 255); }, 30,
         [](Node* n) { EXPECT_EQ(n->getColor(), (Color3B{155, 205, 255})); }},
        {"Blink hides in the first half of each blink", nothing, [] { return Blink::create(1, 2); }, 10,
         [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"Blink shows in the second half", nothing, [] { return Blink::create(1, 2); }, 20,
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Blink puts the visibility back", [](Node* n) { n->setVisible(false); },
         [] { return Blink::create(1, 3); }, 60, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"Hide then Show", nothing, [] { return Sequence::create(Hide::create(), DelayTime::create(1), Show::create()); },
         30, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"two moves at once add up", at(0, 0),
         [] { return Spawn::create(MoveBy::create(1, {100, 0}), MoveBy::create(1, {0, 60})); }, 60,
         [](Node* n) { EXPECT_EQ(n->getPosition(), (Vec2{100, 60})); }},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, as the checks share the same few lines.
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        scene->addChild(node);
        c.before(node);
        node->runAction(c.action());
        director.stepFrames(c.frames);
        c.check(node);
        // Ends actions that are only partly done, such as the halfway rows, so they do not run on
        // during later rows.
        node->removeFromParent();
    }
}

// The move adds its offset to wherever the node is now and does not put it back on a planned line.
// At frame 30 x is 30. After y is set to 500, the second half adds 30 to x and leaves y alone.
TEST_F(ActionValues, AMoveFollowsANodeMovedByHand) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1, {60, 0}));
    director.stepFrames(30);
    node->setPositionY(500);
    director.stepFrames(30);
    EXPECT_EQ(node->getPosition(), (Vec2{60, 500}));
}

TEST_F(ActionValues, AnimateShowsEachFrameForItsDelayAndCanRestoreTheFirst) {
    // The three images differ in width, so 10, 20 or 30 identifies the frame on show.
    addImageFile("a.png", 10, 10);
    addImageFile("b.png", 20, 20);
    addImageFile("c.png", 30, 30);
    Sprite* sprite = Sprite::create("c.png");
    scene->addChild(sprite);
    RefPtr<Animation> animation(Animation::create());  // used again after the first run
    animation->addSpriteFrameWithFile("a.png");
    animation->addSpriteFrameWithFile("b.png");
    animation->setDelayPerUnit(0.1f);
    animation->setLoops(2);
    Animate* animate = Animate::create(animation.get());
    // Two frames of 0.1 s, played twice, make 0.4 s, or 24 steps.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    sprite->runAction(animate);

    std::vector<float> widths;
    for (int frame = 1; frame <= 24; ++frame) {
        director.stepFrames(1);
        // Each image lasts 6 steps, so this samples steps 1, 7, 13 and 19, the first step of each
        // showing.
        if (frame % 6 == 1) widths.push_back(sprite->getContentSize().width);
    }
    EXPECT_EQ(widths, (std::vector<float>{10, 20, 10, 20}));
    EXPECT_EQ(sprite->getContentSize().width, 20);  // keeps the last frame

    animation->setRestoreOriginalFrame(true);
    // Gives the sprite an image that is not in the animation, so a width of 30 at the end can only
    // come from the restore. Without it the sprite would stay at 20, as it did after the first
    // run.
    sprite->setTexture("c.png");
    sprite->runAction(Animate::create(animation.get()));
    director.stepFrames(24);
    EXPECT_EQ(sprite->getContentSize().width, 30);
}

}  // namespace
}  // namespace tide

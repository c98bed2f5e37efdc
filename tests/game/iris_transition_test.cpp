/*
 * Follows a scene change through IrisTransition frame by frame. While it runs, the transition is
 * itself the running scene and holds the ring sprite, whose scale shrinks from 17 to 1 over the
 * first half and grows over the second. The scenes trade visibility at the moment the ring is
 * smallest.
 */
#include <gtest/gtest.h>

#include "IrisTransition.h"
#include "engine/engine_fixture.h"
#include "platform/view.h"
#include "scene/sprite.h"

namespace game_test {
namespace {

class Iris : public tide::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        addImageFile("CCTransitionRoundFade.png", 64, 64);
        runScene();
    }

    // The ring, while the transition runs.
    tide::Sprite* ring() const {
        tide::Scene* running = director.getRunningScene();
        // A null result means no iris is running, or that it holds anything besides one child; the
        // callers assert on it before reading the sprite.
        if (!dynamic_cast<IrisTransition*>(running) || running->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<tide::Sprite*>(running->getChildren().front().get());
    }
};

TEST_F(Iris, RingClosesOnTheOldSceneSwapsThemAndOpensOnTheNew) {
    for (float seconds : {1.0f, 0.5f}) {
        // Held by reference, the old scene can still be asked whether it is running after the
        // director has moved on; the transition is held for the same reason.
        tide::RefPtr<tide::Scene> old = director.getRunningScene();
        tide::RefPtr<tide::Scene> incoming = tide::Scene::create();
        changeScene(incoming.get(), seconds);
        director.stepFrames(1);

        tide::RefPtr<tide::Scene> transition = director.getRunningScene();
        ASSERT_NE(dynamic_cast<IrisTransition*>(transition.get()), nullptr) << seconds;
        tide::Sprite* sprite = ring();
        ASSERT_NE(sprite, nullptr) << seconds;
        EXPECT_EQ(sprite->getLocalZOrder(), 2);
        EXPECT_EQ(sprite->getPosition(), tide::Vec2(384, 512));
        EXPECT_EQ(sprite->getContentSize(), tide::Size(64, 64)) << "the ring image is shown";
        EXPECT_FLOAT_EQ(sprite->getScale(), 17.0f);
        EXPECT_FALSE(incoming->isVisible());
        EXPECT_TRUE(old->isVisible());

        // 1.0 s gives 30 frames a half and 0.5 s gives 15. Half of 15 rounds down to 7, where the
        // scale is 17 - 16 * 7 / 15 = 9.53, hence the wide tolerance around 9.
        int half = static_cast<int>(seconds * 30.0f + 0.5f);
        director.stepFrames(half / 2);
        EXPECT_NEAR(sprite->getScale(), 9.0f, 0.6f) << "halfway to closed at a quarter of the time";
        director.stepFrames(half - half / 2);
        EXPECT_NEAR(sprite->getScale(), 1.0f, 1e-4) << seconds;
        EXPECT_FALSE(old->isVisible()) << seconds;
        EXPECT_TRUE(incoming->isVisible()) << seconds;

        director.stepFrames(half - 1);
        EXPECT_EQ(director.getRunningScene(), transition.get()) << seconds;
        director.stepFrames(1);
        EXPECT_EQ(director.getRunningScene(), incoming.get()) << seconds;
        EXPECT_EQ(transition->getChildrenCount(), 0u) << "the ring is gone";
        EXPECT_FALSE(old->isRunning());
    }
}

TEST_F(Iris, OnAnotherShapeThanThePhonesTheRingIsStretchedOneWayToStayRound) {
    struct Case {
        tide::Size frame;
        tide::Vec2 stretch;  // across and up
    };
    // The 1080 x 1920 shape needs no stretch. At 1080 x 2400 the height is squashed by 1920 / 2400
    // = 0.8, so the ring is widened by 1 / 0.8 = 1.25 and starts at 21.25 x 17.
    const Case cases[] = {
        {{1080, 1920}, {1.0f, 1.0f}},
        {{1080, 2400}, {1.25f, 1.0f}},       // squashed 0.8 up: as much wider
        {{768, 1024}, {1.0f, 4.0f / 3.0f}},  // narrowed 0.75: as much taller
    };
    for (const Case& c : cases) {
        director.setView(tide::View::create("device", c.frame));
        changeScene(tide::Scene::create(), 0.5f);
        director.stepFrames(1);
        tide::Sprite* sprite = ring();
        ASSERT_NE(sprite, nullptr);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), 17.0f * c.stretch.x) << c.frame.width << "x" << c.frame.height;
        EXPECT_FLOAT_EQ(sprite->getScaleY(), 17.0f * c.stretch.y) << c.frame.width << "x" << c.frame.height;
        director.stepFrames(15);
        EXPECT_NEAR(sprite->getScaleX(), c.stretch.x, 1e-4f) << "closed";
        EXPECT_NEAR(sprite->getScaleY(), c.stretch.y, 1e-4f) << "closed";
        // Plays the opening half to its end, so the next case does not begin inside this
        // transition.
        director.stepFrames(15);
    }
}

}  // namespace
}  // namespace game_test

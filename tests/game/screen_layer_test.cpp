/*
 * Tests two things a screen relies on: the touch lock of ScreenLayer and the scale factors that
 * follow the window. The lock is switched at once or released after a delay, which the tests run
 * down by stepping the director frame by frame. The scale test swaps the director's view and reads
 * the factors again each time.
 */
#include <gtest/gtest.h>

#include "ScreenLayer.h"
#include "ScreenMetrics.h"
#include "engine/engine_fixture.h"
#include "platform/view.h"

namespace game_test {
namespace {

class ScreenLayerTest : public tide::testing::EngineTest {
protected:
    ScreenLayer* enterScreen() {
        tide::Scene* scene = runScene();
        ScreenLayer* screen = tide::createInitialized<ScreenLayer>();
        scene->addChild(screen);
        return screen;
    }
};

TEST_F(ScreenLayerTest, ScreenStartsUnlockedAndSwitchesDirectly) {
    ScreenLayer* screen = enterScreen();
    EXPECT_FALSE(screen->isTouchLocked());
    screen->TouchOff();
    EXPECT_TRUE(screen->isTouchLocked());
    screen->TouchOn();
    EXPECT_FALSE(screen->isTouchLocked());
}

TEST_F(ScreenLayerTest, DelayedUnlockComesAfterItsTimeAndANewCallRenewsIt) {
    ScreenLayer* screen = enterScreen();
    screen->TouchActiveDelay(1.0f);
    EXPECT_TRUE(screen->isTouchLocked());
    director.stepFrames(30);
    EXPECT_TRUE(screen->isTouchLocked());

    screen->TouchActiveDelay(1.0f);  // half a second in: the lock now lasts until 1.5 s
    // At 60 frames a second this reaches 1.25 s, past the first call's 1.0 s.
    director.stepFrames(45);
    EXPECT_TRUE(screen->isTouchLocked()) << "the first call's unlock was not replaced";
    director.stepFrames(15);
    EXPECT_FALSE(screen->isTouchLocked());
}

TEST_F(ScreenLayerTest, LockSetBeforeTheScreenEntersCountsFromItsEntry) {
    tide::Scene* scene = runScene();
    // The RefPtr holds the screen while no parent does.
    tide::RefPtr<ScreenLayer> screen = tide::createInitialized<ScreenLayer>();
    screen->TouchActiveDelay(0.5f);
    // A whole second passes, twice the delay, yet the lock stays: the delay does not run down
    // outside a scene.
    director.stepFrames(60);
    EXPECT_TRUE(screen->isTouchLocked());
    scene->addChild(screen.get());
    director.stepFrames(30);
    EXPECT_FALSE(screen->isTouchLocked());
}

TEST_F(ScreenLayerTest, MultipliersFollowTheWindowByItsOrientation) {
    struct Case {
        tide::Size window;
        float px, py;
    };
    // The short side is measured against 768 and the long one against 1024: 1080 / 768 = 1.40625,
    // 1920 / 1024 = 1.875. A square takes 1024 both ways, so 512 gives 0.5.
    const Case cases[] = {
        {{768, 1024}, 1.0f, 1.0f},     {{1536, 2048}, 2.0f, 2.0f},   {{1024, 768}, 1.0f, 1.0f},
        {{1080, 1920}, 1.40625f, 1.875f}, {{1920, 1080}, 1.875f, 1.40625f}, {{512, 512}, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        director.setView(tide::View::create("test", c.window));
        EXPECT_FLOAT_EQ(PX(), c.px) << c.window.width << "x" << c.window.height;
        EXPECT_FLOAT_EQ(PY(), c.py) << c.window.width << "x" << c.window.height;
    }
    // Still the 512 x 512 window of the last case.
    EXPECT_EQ(designPoint(100, 200), tide::Vec2(100 * 0.5f, 200 * 0.5f));

    director.setView(tide::View::create("test", {1080, 1920}));
    EXPECT_FLOAT_EQ(undistortedScale(), (1.40625f + 1.875f) / 2);
    director.setDesignResolutionSize(768, 1024, tide::ResolutionPolicy::EXACT_FIT);
    EXPECT_FLOAT_EQ(PX(), 1.0f) << "the design resolution is the window screens see";
    EXPECT_FLOAT_EQ(PY(), 1.0f);
}

}  // namespace
}  // namespace game_test

// The spa as it is made: its layout in both screen layouts, what comes in when, and the state
// every step starts from.
#include <gtest/gtest.h>

#include "LevelScreen.h"
#include "ScreenClassification.h"
#include "engine/log_capture.h"
#include "spa_fixture.h"

namespace spa_test {
namespace {

// Checks the spa as it stands before anyone plays: where things sit in each screen layout, when
// the first icons appear and what is hidden or locked. The layout cases set the screen flag and
// build a new spa, since the one from SetUp was made before the flag changed. The last test leaves
// the spa fixture aside and drives a scene that has no files, from its making through touches to
// the back key, reading the log for what was missing.
struct LayoutCase {
    bool tallScreen;
    const char* panelImage;
    float panelY;
    float iconLift;  // over the tall-screen places
    // The plate has its own lift: on the short screen it rises 105 where the other icons rise 60.
    float plateLift;
    float layerScaleY;
};

class SpaLayout : public SpaTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SpaLayout, PanelAndIconsSitWhereTheScreenLayoutPutsThem) {
    const LayoutCase& c = GetParam();
    // Set before enter, because the new spa takes its layout from this flag as it is made.
    screenClass.isIphone5 = c.tallScreen;
    enter();
    EXPECT_TRUE(shows(spa->panelBackground, c.panelImage));
    EXPECT_FLOAT_EQ(spa->panelBackground->getPositionY(), c.panelY);
    EXPECT_FLOAT_EQ(spa->getScaleY(), c.layerScaleY);
    // Tools are numbered from 1; a currentTool of 0 means that none is in hand.
    for (int tool = 1; tool <= Phase5::kToolCount; ++tool) {
        const phase5::Tool& spec = phase5::tool(tool);
        const float lift = tool == phase5::kPlate ? c.plateLift : c.iconLift;
        EXPECT_NEAR(spa->toolIcon[tool]->getPositionY(), spec.iconAt.y + lift, 0.001f) << "tool " << tool;
        EXPECT_FLOAT_EQ(spa->toolIcon[tool]->getPositionX(), spec.iconAt.x) << "tool " << tool;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SpaLayout,
                         ::testing::Values(LayoutCase{true, "Bottom_Panel2.png", 16.0f, 0.0f, 0.0f, 0.8f},
                                           LayoutCase{false, "phase5_panel.png", 80.0f, 60.0f, 105.0f, 1.0f}));

TEST_F(SpaTest, OnlyTheFirstPageComesInAndOnlyAfterASecond) {
    // Replaces SetUp's spa, whose first page is already in, with one stopped short of its first
    // second.
    enter(0.9);
    for (int tool = 1; tool <= Phase5::kToolCount; ++tool) EXPECT_EQ(spa->toolIcon[tool]->getScale(), 0.0f) << tool;
    // Brings the new spa to 1.3 s, past the 1.2 s its icons need, so the scales can be compared
    // exactly: tools 1 to 4 at full size, the others still at 0.
    wait(0.4);
    for (int tool = 1; tool <= Phase5::kToolCount; ++tool) {
        EXPECT_EQ(spa->toolIcon[tool]->getScale(), tool <= 4 ? 1.0f : 0.0f) << "tool " << tool;
    }
    EXPECT_FALSE(spa->prevButton->isVisible());
    EXPECT_TRUE(spa->nextButton->isVisible());
    EXPECT_EQ(spa->pageNumber, 1);
}

TEST_F(SpaTest, StartsWithAnEmptySnapshotADryFaceAndTheLaterToolsLocked) {
    EXPECT_EQ(spa->whichLevel, kSpaLevel);
    EXPECT_FALSE(spa->progress.snapshotHeld);
    EXPECT_TRUE(capture.capturedTextures.empty()) << "nothing drawn into it yet";
    for (int i = 1; i <= Phase5::kCheckPointCount; ++i) {
        EXPECT_FALSE(spa->progress.pointCovered[i]);
        EXPECT_FALSE(spa->checkPoint[i]->isVisible());
    }
    for (int i = 1; i <= Phase5::kWaterDropCount; ++i) {
        EXPECT_EQ(spa->progress.drop[i], Phase5::Drop::Dry);
        EXPECT_FALSE(spa->waterDrop[i]->isVisible());
    }
    for (bool covered : {spa->progress.leftEyeCovered, spa->progress.rightEyeCovered, spa->progress.leftLashCovered,
                         spa->progress.rightLashCovered}) {
        EXPECT_FALSE(covered);
    }
    EXPECT_FALSE(spa->closedEyeLeft->isVisible());
    // These tools wait on an earlier step: the towels on the washing, the cotton on the pimple
    // remover.
    for (int tool : {phase5::kTowel, phase5::kDotMaskTowel, phase5::kCotton}) {
        EXPECT_EQ(spa->toolIcon[tool]->getOpacity(), Phase5::kIconLocked) << tool;
    }
    // Hidden twice over, by the flag and by zero opacity, so showing an overlay takes both.
    for (tide::Sprite* overlay : {spa->maskOverlay, spa->dotMaskOverlay, spa->sprayOverlay}) {
        EXPECT_FALSE(overlay->isVisible());
        EXPECT_EQ(overlay->getOpacity(), 0);
    }
    EXPECT_EQ(spa->currentTool, 0);
}

// Without its files the spa shows nothing and hits nothing, but it is made, takes touches and
// the back key, and says which files it missed.
class SpaWithoutAssets : public tide::testing::EngineTest {
protected:
    game_test::GameGlobalsGuard globals;
};

TEST_F(SpaWithoutAssets, IsMadeAndPlayedAndNamesTheFilesItMissed) {
    tide::LogCapture log;
    screenClass.isIphone5 = true;
    // Nothing here launches the game, so the test supplies the view, the design size and the
    // running scene itself.
    director.setView(tide::View::create("device"));
    director.setDesignResolutionSize(768, 1024, tide::ResolutionPolicy::EXACT_FIT);
    director.runWithScene(Phase5::scene());
    // At 60 frames a second this is 1.5 s, past the icons' entrance.
    director.stepFrames(90);
    tide::EventDispatcher& events = director.getEventDispatcher();
    for (Vec2 at : {Vec2{189, 100}, Vec2{710, 145}, Vec2{380, 520}}) {
        // Touch id 1 can serve every point, as each touch ends before the next begins.
        events.dispatchTouch(tide::TouchPhase::Began, 1, at);
        events.dispatchTouch(tide::TouchPhase::Moved, 1, at + Vec2{40, 40});
        director.stepFrames(1);
        events.dispatchTouch(tide::TouchPhase::Ended, 1, at + Vec2{40, 40});
        director.stepFrames(1);
    }
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"\"phase5_face.png\"", "not found"}));
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"BubbleInTheDipSee.plist"}));
    events.dispatchKey(tide::KeyCode::BACK, false);
    // About 0.67 s, enough for the half-second iris transition to finish.
    director.stepFrames(40);
    tide::Scene* now = director.getRunningScene();
    ASSERT_NE(now, nullptr);
    ASSERT_FALSE(now->getChildren().empty());
    // The level screen is looked for as the scene's first child, not as the scene itself; the
    // check above keeps front() off an empty list.
    EXPECT_NE(dynamic_cast<LevelScreen*>(now->getChildren().front().get()), nullptr) << "back at level selection";
}

}  // namespace
}  // namespace spa_test

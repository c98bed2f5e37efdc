// The spa's panel: paging, picking, locked and decorative icons, tools going home, and the
// resets the tools share.
#include <gtest/gtest.h>

#include "SettingPanel.h"
#include "scene/menu_item.h"
#include "spa_fixture.h"

namespace spa_test {
namespace {

using namespace phase5;

// Goes up from page 2 to the last, then back to page 1, so both ends are seen: the back arrow
// hides on page 1 and the forward one on the last page. Icons of other pages are told by their
// scale of 0.
TEST_F(SpaTest, ArrowsWalkThePagesShowingEachPagesIcons) {
    for (int page = 2; page <= Phase5::kPageCount; ++page) {
        turnTo(page);
        for (int tool = 1; tool <= Phase5::kToolCount; ++tool) {
            const bool onPage = tool >= firstToolOf(page) && tool <= lastToolOf(page);
            EXPECT_EQ(spa->toolIcon[tool]->getScale(), onPage ? 1.0f : 0.0f) << "page " << page << " tool " << tool;
        }
        EXPECT_TRUE(spa->prevButton->isVisible());
        EXPECT_EQ(spa->nextButton->isVisible(), page < Phase5::kPageCount);
    }
    turnTo(1);
    EXPECT_FALSE(spa->prevButton->isVisible());
    EXPECT_TRUE(spa->nextButton->isVisible());
}

// The first tap turns page 1 to 2 at once, but the arrow then ignores taps until its pulse ends.
// The 0.4 s wait outlasts the pulse, so the third tap leads to page 3, not 4.
TEST_F(SpaTest, ArrowTakesNoSecondTapWhilePulsing) {
    tapAtLayer(spa->nextButton->getPosition());
    EXPECT_EQ(spa->pageNumber, 2);
    tapAtLayer(spa->nextButton->getPosition());
    EXPECT_EQ(spa->pageNumber, 2) << "the arrow is still pulsing";
    wait(0.4);
    tapAtLayer(spa->nextButton->getPosition());
    EXPECT_EQ(spa->pageNumber, 3);
}

// A point of the icon that no other icon of its page covers.
Vec2 pointOnlyOn(const Phase5& spa, int icon) {
    // Scans the icon's box row by row from its lowest y, in steps of 2 units from 1 unit inside
    // the edge, and returns the first point outside the other icons' boxes. If there is none, it
    // records a failure and the calling test still runs on.
    const tide::Rect box = spa.toolIcon[icon]->getBoundingBox();
    const int page = tool(icon).page;
    for (float y = box.getMinY() + 1.0f; y < box.getMaxY(); y += 2.0f) {
        for (float x = box.getMinX() + 1.0f; x < box.getMaxX(); x += 2.0f) {
            bool alone = true;
            for (int other = firstToolOf(page); other <= lastToolOf(page); ++other) {
                // The icon's own box holds the points tried, so it is left out, or none would
                // count as free.
                alone &= other == icon || !spa.toolIcon[other]->getBoundingBox().containsPoint({x, y});
            }
            if (alone) return {x, y};
        }
    }
    ADD_FAILURE() << "icon " << icon << " lies wholly under others";
    return {};
}

TEST_F(SpaTest, DecorationsAndLockedToolsAreNotPicked) {
    for (int icon : {kMaskBottle, kTowel}) {
        down(pointOnlyOn(*spa, icon));
        EXPECT_EQ(spa->currentTool, 0) << "icon " << icon;
        up();
    }
    EXPECT_EQ(played("tap button.mp3"), 0u);
}

// The cream patches lie close on their plate: a finger on the middle of either takes that one.
TEST_F(SpaTest, EachCreamPatchIsPickedWhereItLies) {
    turnTo(4);
    for (int cream : {kRightEyeCream, kLeftEyeCream}) {
        pick(cream);
        EXPECT_EQ(spa->currentTool, cream);
        up();
        wait(0.5);
    }
}

TEST_F(SpaTest, PickedToolFollowsTheFingerWithoutThePanelAndGoesHome) {
    pick(kShower);
    ASSERT_EQ(spa->currentTool, kShower);
    EXPECT_EQ(spa->toolIcon[kShower]->getScale(), 0.0f) << "its icon leaves the panel";
    EXPECT_FALSE(spa->settingPanel->gearButton->isVisible());
    const kit_test::RecordingAudio::Play* loop = lastPlay("Shower.mp3");
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->loop);
    EXPECT_EQ(spa->toolSoundId, loop->id);
    moveTo({300.0f, 300.0f});
    EXPECT_EQ(spa->toolSprite[kShower]->getPosition(), Vec2(300.0f, 300.0f));
    up();
    // Letting go clears the tool and its sound at once; the icon and sprite are checked after a
    // wait because going home takes time.
    EXPECT_EQ(spa->currentTool, 0);
    EXPECT_TRUE(stopped(loop->id)) << "the shower's loop ends with the drag";
    EXPECT_TRUE(spa->settingPanel->gearButton->isVisible());
    EXPECT_EQ(spa->showerParticle->getPosition(), phase5::kParked);
    wait(0.5);
    EXPECT_EQ(spa->toolIcon[kShower]->getScale(), 1.0f);
    EXPECT_EQ(spa->toolSprite[kShower]->getPosition(), phase5::kParked);
}

// No pick is made, so currentTool stays 0 while a loop and a steam effect are set up by hand. The
// clean-up at the end of a touch must therefore not depend on a held tool.
TEST_F(SpaTest, TouchThatEndsWithNoToolStillStopsTheToolSoundAndPutsEffectsAway) {
    spa->toolSoundId = audio.playEffect("steam machine.mp3", true, 1.0f, 0.0f, 1.0f);
    spa->steamParticle->setPosition({300.0f, 300.0f});
    tapAtLayer({600.0f, 900.0f});
    EXPECT_TRUE(stopped(spa->toolSoundId));
    EXPECT_EQ(spa->steamParticle->getPosition(), phase5::kParked);
}

TEST_F(SpaTest, BrushTakesASnapshotOnlyWhenNoneIsHeldSoAMaskCanBeContinued) {
    EXPECT_TRUE(capture.capturedTextures.empty());
    brushCheckPoints(kMaskBrush, 1, 3);
    EXPECT_TRUE(spa->progress.snapshotHeld);
    EXPECT_TRUE(capture.captured(spa->background)) << "the face went into the snapshot";
    EXPECT_TRUE(spa->maskOverlay->isVisible());
    const int first = spa->dotCounter;
    EXPECT_EQ(first, coveredCheckPoints());

    // Emptying the record makes the later check speak for the second stroke alone; otherwise the
    // first snapshot would still be found.
    capture.capturedTextures.clear();
    wait(0.5);  // the brush back on the panel
    brushCheckPoints(kMaskBrush, 6, 8);
    EXPECT_FALSE(capture.captured(spa->background)) << "no second snapshot";
    EXPECT_GT(spa->dotCounter, first) << "the count goes on";
    EXPECT_EQ(spa->dotCounter, coveredCheckPoints());
    EXPECT_TRUE(spa->progress.pointCovered[1]);
}

TEST_F(SpaTest, PageChangeAndSpongesResetTheFaceButKeepWhatIsDone) {
    brushCheckPoints(kMaskBrush, 1, 6);
    pick(kShower);
    slideTo(kShowerOverFace, 2);
    up();
    // Points 1 to 6 leave the mask unfinished, so the shower opens the towel. This must hold
    // first, or finding it locked after the page change would prove nothing.
    ASSERT_EQ(spa->toolIcon[kTowel]->getOpacity(), Phase5::kIconActive);
    turnTo(6);
    EXPECT_FALSE(spa->progress.snapshotHeld);
    EXPECT_EQ(spa->maskComplete, 0);
    EXPECT_EQ(spa->dotCounter, 0);
    EXPECT_FALSE(spa->maskOverlay->isVisible());
    EXPECT_EQ(spa->toolIcon[kTowel]->getOpacity(), Phase5::kIconLocked) << "locked again";
    for (int i = 1; i <= Phase5::kWaterDropCount; ++i) EXPECT_FALSE(spa->waterDrop[i]->isVisible());
    EXPECT_TRUE(spa->faceDirt->isVisible()) << "an unwashed face stays dirty";

    // The page change dropped the snapshot, so the spray makes a new one for the sponge to drop.
    pick(kSpray);
    slideTo(tipOn(kSpray, checkPoint(1)), 2);
    up();
    ASSERT_TRUE(spa->progress.snapshotHeld);
    pick(kGlowSponge);
    EXPECT_FALSE(spa->progress.snapshotHeld) << "the sponge resets as a page change does";
    EXPECT_FALSE(director.getScheduler().isUpdateScheduled(spa)) << "no washing until the next touch";
    up();
    pick(kShineSponge);
    EXPECT_FALSE(director.getScheduler().isUpdateScheduled(spa));
    up();
    tapAtLayer({600.0f, 900.0f});
    EXPECT_TRUE(director.getScheduler().isUpdateScheduled(spa)) << "a touch starts it again";
}

// With no whole mask to wash off, the towel opens while the shower is still held. Picking the mask
// brush undoes this before any stroke is made.
TEST_F(SpaTest, TowelOpensAtOnceUnderAShowerWithoutAWholeMask) {
    pick(kShower);
    slideTo(kShowerOverFace, 2);
    EXPECT_EQ(spa->toolIcon[kTowel]->getOpacity(), Phase5::kIconActive);
    EXPECT_EQ(spa->progress.drop[1], Phase5::Drop::Wet);
    EXPECT_TRUE(spa->waterDrop[1]->isVisible());
    up();
    pick(kTowel);
    EXPECT_EQ(spa->currentTool, kTowel);
    up();
    pick(kMaskBrush);
    EXPECT_EQ(spa->toolIcon[kTowel]->getOpacity(), Phase5::kIconLocked) << "a new mask locks it";
    EXPECT_EQ(spa->progress.drop[1], Phase5::Drop::Dry) << "and dries the face";
    up();
}

TEST_F(SpaTest, TowelWaitsForAWholeMaskToBeWashedOff) {
    brushCheckPoints(kMaskBrush, 1, Phase5::kCheckPointCount);
    ASSERT_EQ(spa->maskComplete, 1);
    pick(kShower);
    slideTo(kShowerOverFace, 2);
    EXPECT_EQ(spa->toolIcon[kTowel]->getOpacity(), Phase5::kIconLocked) << "the mask is still on";
    // Steps until the game itself takes the shower away, with the finger still down. The limit of
    // 90 frames keeps the test from hanging if that never happens.
    for (int i = 0; i < 90 && spa->currentTool == kShower; ++i) director.stepFrames(1);
    EXPECT_EQ(spa->toolIcon[kTowel]->getOpacity(), Phase5::kIconActive);
    up();
}

}  // namespace
}  // namespace spa_test

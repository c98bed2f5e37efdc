// What the spa's tools do on her face: the masks painted and counted, washed and dried, the
// cucumbers, the timed tools, the pimple tools and the nose strip.
#include <gtest/gtest.h>

#include "HintAnimation.h"
#include "ParticleSetup.h"
#include "spa_fixture.h"

namespace spa_test {
namespace {

using namespace phase5;

class SpaEffects : public SpaTest {
protected:
    // Erasing stamps drawn into the snapshot since the last call, and the draw calls they took.
    struct Stamps {
        // One quad is one stamp of the eraser dot; many quads can go out in a single draw call, so
        // the two are counted apart.
        std::size_t quads = 0;
        std::size_t calls = 0;
    };
    // A move with no frame after it, so that what it drew is still the renderer's to see.
    void moveNow(Vec2 at) {
        // The fixture's finger position is kept up to date by hand, because the touch goes
        // straight to the dispatcher instead of through the fixture's own move.
        finger = at;
        director.getEventDispatcher().dispatchTouch(tide::TouchPhase::Moved, touchId, onScreen(at));
    }
    Stamps takeStamps() {
        Stamps stamps;
        // The stamps are recognised by the eraser dot's texture. Drawing to the alpha channel
        // alone sets them apart from any ordinary use of that texture.
        const tide::TextureId dot = spa->eraserDot->getTexture()->getName();
        for (const auto& draw : capture.draws) stamps.quads += draw.texture == dot && draw.mask == tide::ColorMask::ALPHA_ONLY;
        for (tide::TextureId texture : capture.capturedTextures) stamps.calls += texture == dot;
        // Emptied after counting, so that each call reports only what came since the one before. A
        // test calls this once and drops the result to start from nothing.
        capture.draws.clear();
        capture.capturedTextures.clear();
        return stamps;
    }
    // The brush's tip straight onto each check point in turn: after every move the count is
    // the number of points covered, and the mask is complete exactly when all are.
    void brushEveryCheckPointOnce(int brush) {
        pick(brush);
        // Check points are numbered from 1. The loop also ends when the brush is no longer the
        // current tool, since a finished mask sends it home.
        for (int i = 1; i <= Phase5::kCheckPointCount && spa->currentTool == brush; ++i) {
            moveTo(tipOn(brush, checkPoint(i)));
            // The brush is wide enough that one move may cover neighbouring points too, so the
            // expected count is worked out from the points covered and not taken from i.
            const int covered = coveredCheckPoints();
            // At the last point the mask completes and the state changes, so the checks for an
            // unfinished mask no longer apply; the calling test looks at the end itself.
            if (covered == Phase5::kCheckPointCount) break;
            EXPECT_EQ(spa->dotCounter, covered) << "check point " << i;
            EXPECT_EQ(spa->maskComplete, 0) << "complete at " << covered;
        }
    }
};

TEST_F(SpaEffects, MaskCountsEachCheckPointOnceAndIsCompleteAtTheLast) {
    brushEveryCheckPointOnce(kMaskBrush);
    EXPECT_EQ(spa->dotCounter, Phase5::kCheckPointCount);
    EXPECT_EQ(spa->maskComplete, 1);
    EXPECT_EQ(spa->currentTool, 0) << "the brush goes home";
    EXPECT_FALSE(spa->progress.snapshotHeld) << "the whole mask shows";
    EXPECT_TRUE(spa->progress.mask.washable);
    EXPECT_TRUE(spa->maskBrushDone);
    up();
    // The praise is due one second after completion: silent at 0.9 s, played once by 1.1 s.
    wait(0.9);
    EXPECT_EQ(played("GOOD JOB .mp3"), 0u);
    wait(0.2);
    EXPECT_EQ(played("GOOD JOB .mp3"), 1u) << "a second after the mask is on";
    EXPECT_EQ(played("PARTICLE 1.mp3"), 1u);
}

TEST_F(SpaEffects, CheckPointCoveredAgainCountsOnce) {
    turnTo(2);
    pick(kDotMaskBrush);
    moveTo(tipOn(kDotMaskBrush, checkPoint(10)));
    const int once = spa->dotCounter;
    // Without this, a brush that covered nothing would pass the test with 0 equal to 0.
    ASSERT_GT(once, 0);
    // Off by a few units and back again: two more moves over ground already counted.
    moveTo(tipOn(kDotMaskBrush, checkPoint(10)) + Vec2{3.0f, 3.0f});
    moveTo(tipOn(kDotMaskBrush, checkPoint(10)));
    EXPECT_EQ(spa->dotCounter, once);
    EXPECT_TRUE(spa->progress.dotMask.washable) << "washable from the first point";
}

TEST_F(SpaEffects, SprayIsDoneAtItsTenthCheckPointEvenWhenOneMoveCoversTwo) {
    turnTo(6);
    pick(kSpray);
    for (int i = 1; i <= Phase5::kCheckPointCount && !spa->sprayDone; ++i) {
        moveTo(tipOn(kSpray, checkPoint(i)));
        // Done exactly from the move that brings the count to kSprayCheckPoints, neither earlier
        // nor later.
        EXPECT_EQ(spa->sprayDone, spa->dotCounter >= Phase5::kSprayCheckPoints) << "check point " << i;
    }
    EXPECT_TRUE(spa->sprayDone);
    EXPECT_TRUE(spa->progress.spray.washable);
    EXPECT_TRUE(capture.captured(spa->background)) << "the spray too works on a fresh snapshot";
    up();

    // Nine counted, then one move over two fresh points at once: 9 to 11 still finishes.
    wait(0.5);
    pick(kSpray);
    // Picking the spray up again starts a new count, so the state set by hand below is not mixed
    // with the first round.
    ASSERT_EQ(spa->dotCounter, 0);
    // The covered marks and the counter are set together, because a point is counted only when its
    // mark is still clear.
    for (int i = 1; i <= 9; ++i) spa->progress.pointCovered[i] = true;
    spa->dotCounter = 9;
    spa->sprayDone = false;
    // Halfway between two fresh points, where the spray reaches both. The count jumps from 9 to 11
    // without ever being 10, so the finish has to test for "at least ten"; a test for equality
    // would miss it.
    const Vec2 between = (checkPoint(13) + checkPoint(14)) * 0.5f;
    moveTo(tipOn(kSpray, between));
    EXPECT_GE(spa->dotCounter, 11);
    EXPECT_TRUE(spa->sprayDone);
    EXPECT_EQ(spa->currentTool, 0);
}

TEST_F(SpaEffects, StrokeOfAUnitOrLessDrawsNothingAndTheNextMeasuresFromTheSameTip) {
    pick(kMaskBrush);
    const Vec2 start = spa->lastTip;
    // Throws away whatever picking up the brush has drawn.
    takeStamps();
    // A length of about 0.85, under one unit, so there is no stamp and lastTip stays where it was.
    moveNow(finger + Vec2{0.6f, 0.6f});
    EXPECT_EQ(takeStamps().quads, 0u);
    EXPECT_EQ(spa->lastTip, start);
    // Taken from the unmoved tip the stroke is now 0.9 each way, about 1.27 long, and earns its
    // one stamp. If lastTip had followed the first move, slow strokes would never draw anything.
    moveNow(finger + Vec2{0.3f, 0.3f});  // 0.9 from the start, 0.42 from the last move
    EXPECT_EQ(takeStamps().quads, 1u) << "measured from the tip that did not move";
    EXPECT_EQ(spa->lastTip, spa->tip);
}

TEST_F(SpaEffects, StrokeStampsEveryUnitOfItsLengthInOneDraw) {
    pick(kMaskBrush);
    takeStamps();
    moveNow(finger + Vec2{30.0f, 40.5f});  // 50.4 units
    // Read before takeStamps(), which empties the list.
    for (const auto& draw : capture.draws) {
        if (draw.mask == tide::ColorMask::ALPHA_ONLY) {
            // The stamp adds nothing of its own and keeps one minus its alpha of what is there.
            // With the alpha-only mask, it wears the snapshot's alpha away and leaves the colours
            // as they are.
            EXPECT_EQ(draw.blend, tide::BlendFunc({tide::blend::ZERO, tide::blend::ONE_MINUS_SRC_ALPHA}));
        }
    }
    Stamps stamps = takeStamps();
    // The length is the root of 30² + 40.5², about 50.4; whole units count, so 50 stamps.
    EXPECT_EQ(stamps.quads, 50u);
    EXPECT_EQ(stamps.calls, 1u);
}

// --- washing and drying ----------------------------------------------------------------

TEST_F(SpaEffects, WholeMaskWashesOffInEightyFiveFramesTakingTheDirtOnce) {
    brushCheckPoints(kMaskBrush, 1, Phase5::kCheckPointCount);
    ASSERT_EQ(spa->maskComplete, 1);
    // Starts the mask at full opacity. It loses 3 a frame, so 255 / 3 = 85 frames wash it off.
    spa->progress.mask.left = 255;
    pick(kShower);
    moveTo(kShowerOverFace);  // the first frame under the shower
    director.stepFrames(83);
    // One frame from the move and 83 more make 84: 255 - 252 leaves 3. The dirt is still there and
    // goes with the 85th frame.
    EXPECT_EQ(spa->maskOverlay->getOpacity(), 255 - 3 * 84);
    EXPECT_TRUE(spa->faceDirt->isVisible());
    director.stepFrames(1);
    EXPECT_FALSE(spa->faceDirt->isVisible());
    EXPECT_FALSE(spa->maskOverlay->isVisible());
    EXPECT_FALSE(spa->progress.mask.washable);
    EXPECT_EQ(spa->toolIcon[kTowel]->getOpacity(), Phase5::kIconActive);
    EXPECT_EQ(spa->currentTool, 0) << "the shower goes home";
    EXPECT_EQ(played("FEELING FRESH .mp3"), 1u);
    EXPECT_TRUE(spa->page1Washed);
    up();
    // A second shower over a face already washed must not give the praise again.
    showerFace(kShower, 30);
    EXPECT_EQ(played("FEELING FRESH .mp3"), 1u) << "once";
}

TEST_F(SpaEffects, UnfinishedMaskWashesAwayButLeavesTheSpots) {
    turnTo(2);
    brushCheckPoints(kDotMaskBrush, 1, 4);
    // Four points are not the whole mask. It can be washed off all the same, but only a complete
    // one takes the spots with it and counts the page as washed.
    ASSERT_EQ(spa->maskComplete, 0);
    showerFace(kDotMaskShower, 90);
    EXPECT_FALSE(spa->dotMaskOverlay->isVisible());
    EXPECT_TRUE(spa->faceDots->isVisible());
    EXPECT_FALSE(spa->page2Washed);
    EXPECT_EQ(played("FEELING COOL .mp3"), 0u);
}

TEST_F(SpaEffects, DropNeverWettedKeepsTheFaceFromBeingDry) {
    pick(kShower);
    slideTo(kShowerOverFace, 2);
    up();
    // As if the shower had missed one.
    spa->progress.drop[5] = Phase5::Drop::Dry;
    // The sprite is hidden to match the state, so the towel finds no drop here.
    spa->waterDrop[5]->setVisible(false);
    wait(0.5);
    towelDrops(kTowel);
    // The face is dry when each drop has been wiped. One that was never wet is in the state Dry,
    // which does not count as Wiped.
    EXPECT_FALSE(spa->page1Dried);
    EXPECT_EQ(spa->progress.drop[1], Phase5::Drop::Wiped);

    wait(0.5);
    pick(kShower);
    slideTo(kShowerOverFace, 2);
    up();
    // The second shower wets only drops that are Dry, so the missed one gets its turn and the
    // wiped ones need no second rub.
    EXPECT_EQ(spa->progress.drop[5], Phase5::Drop::Wet);
    EXPECT_EQ(spa->progress.drop[1], Phase5::Drop::Wiped) << "a wiped drop stays wiped";
    wait(0.5);
    pick(kTowel);
    slideTo(towelOn(kTowel, dropPlace(5)), 3);
    // Wiping the last drop finishes the page and sets the drops back from Wiped to Dry, which lets
    // a later shower wet them again.
    EXPECT_TRUE(spa->page1Dried);
    EXPECT_EQ(spa->progress.drop[1], Phase5::Drop::Dry) << "ready for the next shower";
    EXPECT_EQ(spa->toolIcon[kTowel]->getOpacity(), Phase5::kIconLocked) << "the towel rests";
    EXPECT_EQ(spa->currentTool, 0);
    up();
}

// --- cucumbers -------------------------------------------------------------------------

TEST_F(SpaEffects, CucumbersStayOnTheEyesUntilThePageThreeShowerRinsesThem) {
    turnTo(3);
    tide::Sprite* left = spa->toolSprite[kLeftCucumber];
    tide::Sprite* right = spa->toolSprite[kRightCucumber];
    // Either slice fits either eye.
    pick(kRightCucumber);
    // The right slice goes onto the left eye. What is laid is noted by slice and what is covered
    // by eye, so the two notes can cross.
    slideTo(holding(kRightCucumber, spa->eyeballLeft->getPosition()), 4);
    EXPECT_EQ(spa->currentTool, 0) << "laid, the drag is over";
    EXPECT_TRUE(spa->progress.laid[kRightCucumber]);
    EXPECT_TRUE(spa->progress.leftEyeCovered);
    // The finger moves on without lifting; the slice no longer follows, because laying it ended
    // the drag.
    slideTo({600.0f, 200.0f}, 2);
    up();
    wait(0.5);
    EXPECT_EQ(right->getPosition(), Vec2(286.0f, 522.0f)) << "it stays on the eye";
    layTool(kLeftCucumber, spa->eyeballRight->getPosition());
    EXPECT_TRUE(spa->progress.laid[kLeftCucumber]);
    EXPECT_TRUE(spa->progress.rightEyeCovered);
    EXPECT_TRUE(spa->closedEyeLeft->isVisible());

    pick(kRinseShower);
    slideTo({650.0f, 350.0f}, 2);
    EXPECT_TRUE(spa->progress.laid[kLeftCucumber]) << "a shower beside the face rinses nothing";
    // Held so that the water falls on an eye. One rinse takes both slices off and uncovers both
    // eyes.
    slideTo(spa->eyeballRight->getPosition() + Vec2{133.0f, -14.0f}, 3);
    EXPECT_FALSE(spa->progress.laid[kLeftCucumber]);
    EXPECT_FALSE(spa->progress.laid[kRightCucumber]);
    EXPECT_FALSE(spa->progress.leftEyeCovered);
    EXPECT_FALSE(spa->progress.rightEyeCovered);
    EXPECT_TRUE(spa->cucumbersDone);
    EXPECT_FALSE(spa->closedEyeLeft->isVisible());
    up();
    wait(0.6);
    EXPECT_EQ(left->getPosition(), phase5::kParked);
    EXPECT_EQ(spa->toolIcon[kLeftCucumber]->getScale(), 1.0f) << "back on the plate";
}

// --- timed tools -----------------------------------------------------------------------

struct TimedCase {
    // The tool to hold, and the flag of the spa that tells when it has done its work, given as a
    // pointer to member so that one test serves the three tools.
    int tool;
    bool Phase5::*done;
};

class SpaTimedTool : public SpaEffects, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(SpaTimedTool, CountsOnlyTwoSecondsOnTheFaceWithoutLeavingOrLifting) {
    const TimedCase& c = GetParam();
    turnTo(tool(c.tool).page);
    const Vec2 onFace = holding(c.tool, spa->faceSprite->getPosition());
    pick(c.tool);
    slideTo(onFace, 2);
    // Short of two seconds. Together with the second 1.6 s it would be 3.2, so the flag stays
    // clear only if the count begins anew after leaving the face.
    hold(1.6);
    slideTo({700.0f, 250.0f}, 2);  // off the face
    slideTo(onFace, 2);
    hold(1.6);
    EXPECT_FALSE(spa->*c.done) << "leaving the face starts the count again";
    up();
    // 1.6 s plus this second would pass two seconds if the count ran on with the finger up.
    wait(1.0);
    EXPECT_FALSE(spa->*c.done) << "lifting the finger ends the count";

    wait(0.5);
    holdOnFace(c.tool, 2.1);
    EXPECT_TRUE(spa->*c.done);
    EXPECT_EQ(spa->currentTool, 0);
}

INSTANTIATE_TEST_SUITE_P(Tools, SpaTimedTool,
                         ::testing::Values(TimedCase{kSteamer, &Phase5::steamDone}, TimedCase{kGlowSponge, &Phase5::glowDone},
                                           TimedCase{kShineSponge, &Phase5::shineDone}));

// --- pimples and the nose strip ---------------------------------------------------------

TEST_F(SpaEffects, CottonOpensOnceEveryPimpleIsGone) {
    turnTo(4);
    pick(kCotton);
    // With pimples still on her face the cotton cannot be picked up: the touch leaves no tool in
    // hand.
    EXPECT_EQ(spa->currentTool, 0);
    up();
    removeAll(kPimpleRemover);
    for (int i = 1; i <= Phase5::kPimpleCount; ++i) EXPECT_EQ(spa->pimple[i]->getPosition(), phase5::kParked);
    EXPECT_TRUE(spa->progress.pimplesDone);
    EXPECT_EQ(played("pimple remove.mp3"), 8u);
    EXPECT_EQ(spa->toolIcon[kCotton]->getOpacity(), Phase5::kIconActive);
}

TEST_F(SpaEffects, NoseStripStaysOnTheNoseUntilTappedOff) {
    turnTo(5);
    tide::Sprite* strip = spa->toolSprite[kNoseStrip];
    // Let go 60 below the dirt, near enough to be laid; the strip then settles at its own place,
    // 35 below.
    layTool(kNoseStrip, spa->noseDirt->getPosition() - Vec2{0.0f, 60.0f});
    EXPECT_TRUE(spa->progress.laid[kNoseStrip]);
    wait(0.3);
    EXPECT_EQ(strip->getPosition(), spa->noseDirt->getPosition() - Vec2(0.0f, 35.0f));
    EXPECT_EQ(spa->roundHint[7]->getLocalZOrder(), 30);
    EXPECT_TRUE(spa->noseDirt->isVisible());

    // The tap pulls the strip off and takes the dirt along. Only then is the strip done; laying it
    // was not enough.
    tap(strip);
    EXPECT_EQ(played("tape release.mp3"), 1u);
    EXPECT_FALSE(spa->noseDirt->isVisible());
    EXPECT_TRUE(spa->noseStripDone);
    EXPECT_FALSE(spa->progress.laid[kNoseStrip]);
    wait(0.8);
    EXPECT_EQ(strip->getPosition(), phase5::kParked);
    EXPECT_EQ(spa->toolIcon[kNoseStrip]->getScale(), 1.0f);

    // The same move as at the start, but with the dirt gone the strip does not stick.
    layTool(kNoseStrip, spa->noseDirt->getPosition() - Vec2{0.0f, 60.0f});
    EXPECT_FALSE(spa->progress.laid[kNoseStrip]) << "nothing left to take off";
}

// A tool's own sound (the mask's spread, the towel's rub, the spray's puff) is cut off a moment
// after it starts; the cut must find that sound, not the loop of the tool picked up since,
// which used to go quiet while the child still held it.
struct SoundThenLoop {
    const char* name;
    int page;
    int soundingTool;  // brushed, rubbed or sprayed over her face, and lifted
    const char* soundFile;
    int loopingTool;  // picked up at once, and held
    const char* loopFile;
};

class ToolSoundThenLoop : public SpaTest, public ::testing::WithParamInterface<SoundThenLoop> {
protected:
    // Makes the tool's own sound and lifts the finger, leaving the delayed cut of that sound still
    // to come. The towel needs a wet face first, so it takes a shower before it.
    void sound(int tool) {
        if (tool == kTowel) {
            pick(kShower);  // wets her face, which opens the towel
            slideTo(kShowerOverFace, 2);
            up();
            wait(0.6);  // the shower home, its icon back in the panel
            pick(kTowel);
            slideTo(towelOn(kTowel, dropPlace(1)), 2);
            up();
        } else {
            pick(tool);
            slideTo(tipOn(tool, checkPoint(1)), 3);
            slideTo(tipOn(tool, checkPoint(2)), 3);
            up();
        }
    }
};

TEST_P(ToolSoundThenLoop, LoopPlaysAsLongAsItsToolIsHeld) {
    const SoundThenLoop& c = GetParam();
    turnTo(c.page);
    sound(c.soundingTool);
    const kit_test::RecordingAudio::Play* first = lastPlay(c.soundFile);
    ASSERT_NE(first, nullptr);
    // The id is copied out at once: the pointer refers to a recorded play, and picking up the next
    // tool records more.
    const tide::SoundId firstId = first->id;
    pick(c.loopingTool);
    // If the second tool had not been picked up, there would be no loop to check.
    ASSERT_EQ(spa->currentTool, c.loopingTool);
    const kit_test::RecordingAudio::Play* loop = lastPlay(c.loopFile);
    ASSERT_NE(loop, nullptr);
    const tide::SoundId loopId = loop->id;
    // Long enough for the delayed cut of the first sound to come while the loop is playing.
    hold(1.2);
    // Both halves matter: the cut must spare the loop and must still reach the first sound.
    EXPECT_FALSE(stopped(loopId)) << "the loop stopped while its tool was held";
    EXPECT_TRUE(stopped(firstId));
    up();
    EXPECT_TRUE(stopped(loopId)) << "the loop ends with the drag";
}

// Each pair changes tools on one page, so the second can be picked up without turning it.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ToolSoundThenLoop,
    ::testing::Values(SoundThenLoop{"MaskBrushThenShower", 1, kMaskBrush, "Mask Spread.mp3", kShower, "Shower.mp3"},
                      SoundThenLoop{"TowelThenShower", 1, kTowel, "towel RUB.mp3", kShower, "Shower.mp3"},
                      SoundThenLoop{"SprayThenGlowSponge", 6, kSpray, "spray.mp3", kGlowSponge, "glow bottle.mp3"}),
    [](const ::testing::TestParamInfo<SoundThenLoop>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spa_test

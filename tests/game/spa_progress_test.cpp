// The spa's progress: the end of the treatment, the voice lines, her eyes and the back key.
#include <gtest/gtest.h>

#include "IrisTransition.h"
#include "LevelScreen.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "base/random.h"
#include "scene/menu_item.h"
#include "spa_fixture.h"

namespace spa_test {
namespace {

// Follows the treatment to its end and checks what the spa says and does around it. One test plays
// all six pages through the fixture's helpers; the SpaEnd tests write the finished state straight
// into the spa and take back one flag at a time. The rest time the voice lines, the blinking and
// the back key, mostly by looking just before and just after the moment something is due. Sounds
// are judged from the recorded plays and stops, which build up over a test unless it clears them.
const char* const kThanks = "THANKS FOR YOUR HELP .mp3";

class SpaProgress : public SpaTest {};

TEST_F(SpaProgress, WholeTreatmentEndsOnceWithThanksBurstAndPulsingNextLevel) {
    treatMaskPage(1);
    EXPECT_TRUE(spa->page1Dried);
    EXPECT_FALSE(spa->faceDirt->isVisible());
    treatMaskPage(2);
    EXPECT_TRUE(spa->page2Dried);
    EXPECT_FALSE(spa->faceDots->isVisible());
    treatCucumberPage();
    EXPECT_TRUE(spa->cucumbersDone);
    treatPimplePage();
    EXPECT_TRUE(spa->progress.pimplesDone);
    EXPECT_TRUE(spa->progress.marksDone);
    EXPECT_TRUE(spa->creamsDone);
    treatBrowPage();
    EXPECT_TRUE(spa->progress.browHairsDone);
    EXPECT_TRUE(spa->steamDone);
    EXPECT_FALSE(spa->noseDirt->isVisible());
    // Five pages are finished and only the glow page is left, so a line heard here would mean the
    // end ignores that page.
    EXPECT_EQ(played(kThanks), 0u) << "not before every step is done";
    treatGlowPage();
    EXPECT_TRUE(spa->sprayDone);
    EXPECT_TRUE(spa->glowDone);
    wait(0.1);
    EXPECT_TRUE(spa->shineDone);

    EXPECT_EQ(played(kThanks), 1u);
    EXPECT_TRUE(spa->progress.treatmentAnnounced);
    EXPECT_GT(spa->settingPanel->nextButton->getNumberOfRunningActions(), 0u) << "the next level beckons";
    wait(0.6);
    EXPECT_EQ(played("PARTICLE.mp3"), 1u);
    EXPECT_EQ(spa->celebration->phaseBurst, 1);
    // The end's conditions stay true from here on. A count still at one, 2.6 s after the line was
    // first seen, shows that the announcement doesn't repeat.
    wait(2.0);
    EXPECT_EQ(played(kThanks), 1u) << "announced once";
    EXPECT_EQ(played("PARTICLE.mp3"), 1u);
}

// Each thing the end waits for, undone on an otherwise finished face.
struct Unfinished {
    // Also becomes the test's name suffix, so it must be unique and made of letters and digits, as
    // in "page1drying".
    const char* what;
    // A plain function pointer, so the lambdas given for it can't capture anything.
    void (*undo)(Phase5&);
};

class SpaEnd : public SpaTest, public ::testing::WithParamInterface<Unfinished> {
protected:
    // Every step done, as the steps leave the progress, without playing them.
    void finishEverything() {
        Phase5::Progress& progress = spa->progress;
        progress.mask.problemGone = progress.dotMask.problemGone = progress.blackheadsGone = true;
        // Pointers to members let one loop set the eight flags that sit on the spa itself; the
        // other six live in its progress.
        for (bool Phase5::*flag : {&Phase5::page1Dried, &Phase5::page2Dried, &Phase5::cucumbersDone, &Phase5::creamsDone,
                                   &Phase5::steamDone, &Phase5::glowDone, &Phase5::shineDone, &Phase5::sprayDone}) {
            spa->*flag = true;
        }
        progress.pimplesDone = progress.marksDone = progress.browHairsDone = true;
    }
};

TEST_P(SpaEnd, WaitsForEveryStep) {
    finishEverything();
    // Must come before the first wait. No frame has run since finishEverything, so the spa hasn't
    // yet seen the finished state and can't have announced it.
    GetParam().undo(*spa);
    wait(1.0);
    EXPECT_EQ(played(kThanks), 0u);
    EXPECT_FALSE(spa->progress.treatmentAnnounced);
}

// Fourteen cases, one for each flag finishEverything sets. A new condition for the end needs a
// line in both places.
INSTANTIATE_TEST_SUITE_P(
    Steps, SpaEnd,
    ::testing::Values(Unfinished{"dirt", [](Phase5& s) { s.progress.mask.problemGone = false; }},
                      Unfinished{"spots", [](Phase5& s) { s.progress.dotMask.problemGone = false; }},
                      Unfinished{"blackheads", [](Phase5& s) { s.progress.blackheadsGone = false; }},
                      Unfinished{"page1drying", [](Phase5& s) { s.page1Dried = false; }},
                      Unfinished{"page2drying", [](Phase5& s) { s.page2Dried = false; }},
                      Unfinished{"cucumbers", [](Phase5& s) { s.cucumbersDone = false; }},
                      Unfinished{"creams", [](Phase5& s) { s.creamsDone = false; }},
                      Unfinished{"steam", [](Phase5& s) { s.steamDone = false; }},
                      Unfinished{"glow", [](Phase5& s) { s.glowDone = false; }},
                      Unfinished{"shine", [](Phase5& s) { s.shineDone = false; }},
                      Unfinished{"spray", [](Phase5& s) { s.sprayDone = false; }},
                      Unfinished{"pimples", [](Phase5& s) { s.progress.pimplesDone = false; }},
                      Unfinished{"marks", [](Phase5& s) { s.progress.marksDone = false; }},
                      Unfinished{"browhairs", [](Phase5& s) { s.progress.browHairsDone = false; }}),
    [](const ::testing::TestParamInfo<Unfinished>& info) { return std::string(info.param.what); });

// A plain TEST_F on the parameterised fixture: it runs once and has no parameter, so it must not
// call GetParam.
TEST_F(SpaEnd, NeedsNeitherTheMaskFlagsNorTheStripFlag) {
    finishEverything();
    // If one of these were already set, the test would prove nothing about the end coming without
    // them.
    ASSERT_FALSE(spa->maskBrushDone || spa->dotBrushDone || spa->page1Washed || spa->page2Washed || spa->noseStripDone);
    wait(0.1);
    EXPECT_EQ(played(kThanks), 1u);
}

// --- voice lines -----------------------------------------------------------------------

TEST_F(SpaTest, GreetsAndThenAsksForTheMask) {
    // SetUp has already run a spa for 1.3 s, long enough to greet. Clearing drops that greeting,
    // and enter starts the clock anew: the greeting falls between 0.9 and 1.1 s, the mask line
    // between 3.4 and 3.6 s.
    audio.plays.clear();
    enter(0.9);
    EXPECT_EQ(played("SHE NEEDS SPA TREATMENT.mp3"), 0u);
    wait(0.2);
    EXPECT_EQ(played("SHE NEEDS SPA TREATMENT.mp3"), 1u);
    wait(2.3);
    EXPECT_EQ(played("FIRST APPLY THE MASK .mp3"), 0u);
    wait(0.2);
    EXPECT_EQ(played("FIRST APPLY THE MASK .mp3"), 1u);
    EXPECT_EQ(spa->voicePlaying, lastPlay("FIRST APPLY THE MASK .mp3")->id);
}

// A mask brushed on before the first cue has spoken keeps both lines, each in its turn.
TEST_F(SpaTest, QuickMaskKeepsTheFirstCueAndItsOwnPraise) {
    enter(1.3);
    pick(phase5::kMaskBrush);
    for (int i = 1; i <= Phase5::kCheckPointCount && spa->currentTool != 0; ++i) {
        // One frame a check point instead of slideTo's several, so the mask is done well before
        // the first cue is due at about 3.5 s. The loop stops once the brush has been taken from
        // the finger.
        moveTo(tipOn(phase5::kMaskBrush, checkPoint(i)));
    }
    up();
    ASSERT_TRUE(spa->maskBrushDone);
    wait(3.0);
    EXPECT_EQ(played("FIRST APPLY THE MASK .mp3"), 1u);
    EXPECT_EQ(played("GOOD JOB .mp3"), 1u);
    EXPECT_EQ(played("SHOWER PLEASE .mp3"), 0u);
}

TEST_F(SpaTest, CheerIsSilentOneTimeInFiveAndStillStopsTheLineBefore) {
    // Indexed by the draw, 0 to 4; the null entry is the silent one.
    const char* const cheers[] = {"GOOD JOB .mp3", "DOING GOOD .mp3", "WELL DONE .mp3", "MUCH BETTER .mp3", nullptr};
    bool heard[5] = {};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        tide::seedRandom(seed);
        const uint32_t draw = tide::random32() % 5;
        // Seeding again rewinds the generator, so RandomVocal gets the number just peeked at.
        // Another draw in between would break the prediction.
        tide::seedRandom(seed);
        const tide::SoundId before = audio.playEffect("DOING GOOD .mp3", false, 1.0f, 0.0f, 1.0f);
        spa->voicePlaying = before;
        // Counted after the line started by hand, so only a cheer can add to it.
        const std::size_t plays = audio.plays.size();
        spa->RandomVocal();
        EXPECT_TRUE(stopped(before)) << "seed " << seed;
        if (cheers[draw]) {
            ASSERT_EQ(audio.plays.size(), plays + 1) << "seed " << seed;
            EXPECT_EQ(audio.plays.back().file, cheers[draw]);
            EXPECT_EQ(spa->voicePlaying, audio.plays.back().id);
        } else {
            EXPECT_EQ(audio.plays.size(), plays) << "seed " << seed << " cheers in silence";
        }
        heard[draw] = true;
    }
    // Makes sure the forty seeds reached all five outcomes, the silent one included.
    for (int line = 0; line < 5; ++line) EXPECT_TRUE(heard[line]) << "draw " << line << " never came";
}

// --- eyes ------------------------------------------------------------------------------

TEST_F(SpaTest, OpenEyesBlinkEveryFourSecondsAndClosedOnesStayClosed) {
    spa->EyeClose();
    spa->EyeOpen();  // blinking anew from now
    // Counted from EyeOpen: open at 3.9 s, shut at 4.1, open again at 4.6 and shut once more at
    // 8.0.
    wait(3.9);
    EXPECT_FALSE(spa->closedEyeLeft->isVisible());
    wait(0.2);
    EXPECT_TRUE(spa->closedEyeLeft->isVisible());
    EXPECT_FALSE(spa->eyelashLeft->isVisible());
    wait(0.5);
    EXPECT_FALSE(spa->closedEyeRight->isVisible());
    EXPECT_TRUE(spa->eyelashRight->isVisible());

    wait(3.4);  // in the middle of the next blink
    ASSERT_TRUE(spa->closedEyeLeft->isVisible());
    // Closed in mid-blink, while the blink still has its own reopening ahead. The 9 s that follow
    // span two more blink periods.
    spa->EyeClose();
    wait(9.0);
    EXPECT_TRUE(spa->closedEyeLeft->isVisible()) << "no blink opens eyes a tool has closed";
    EXPECT_FALSE(spa->eyelashLeft->isVisible());
    spa->EyeOpen();
    EXPECT_FALSE(spa->closedEyeLeft->isVisible());
    EXPECT_TRUE(spa->eyelashLeft->isVisible());
}

// --- back key --------------------------------------------------------------------------

TEST_F(SpaTest, BackKeyLeavesForLevelSelectionUnlessAShareHoldsIt) {
    spa->settingPanel->isTap_Share = 1;
    pressBack();
    EXPECT_EQ(dynamic_cast<IrisTransition*>(director.getRunningScene()), nullptr);
    EXPECT_FALSE(spa->isTouchLocked());

    spa->settingPanel->isTap_Share = 0;
    // The finger stays down on the shower, so its sound isn't ended by a lift before the back key
    // is pressed.
    pick(phase5::kShower);
    const tide::SoundId loop = spa->toolSoundId;
    pressBack();
    auto* iris = dynamic_cast<IrisTransition*>(director.getRunningScene());
    ASSERT_NE(iris, nullptr);
    EXPECT_FLOAT_EQ(iris->getDuration(), 0.5f);
    EXPECT_TRUE(spa->isTouchLocked());
    EXPECT_FALSE(audio.isEffectPlaying(loop)) << "every sound stops";
    pressBack();
    // The same pointer means that no second transition has replaced the first.
    EXPECT_EQ(director.getRunningScene(), iris) << "a second press while leaving changes nothing";
    wait(0.5);
    EXPECT_NE(running<LevelScreen>(), nullptr);
}

}  // namespace
}  // namespace spa_test

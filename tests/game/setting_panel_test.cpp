// The settings panel on the levels: its arrows by level, the unfolding gear, the sound
// switches, the way between levels, and the share.
#include <gtest/gtest.h>

#include "GameGlobals.h"
#include "IrisTransition.h"
#include "LevelScenes.h"
#include "LevelScreen.h"
#include "ScreenMetrics.h"
#include "PanelLevel.h"
#include "SettingPanel.h"
#include "menu_fixture.h"
#include "scene/menu.h"
#include "scene/menu_item.h"

namespace game_test {
namespace {

// Where the panel puts an arrow that leads to no level. The arrow is moved away, not hidden, so
// the tests compare positions.
constexpr tide::Vec2 kOutOfSight{100000.0f, 100000.0f};
const char* const kTapSound = "Other button.mp3";

class SettingPanelTest : public MenuTest {
protected:
    // Launches the game, shows the level and stores it in `level`, which the other helpers and
    // many tests read, so this has to be called first. It returns null when no PanelLevel is
    // running; tests that want a clean stop instead of a crash assert on the result.
    SettingPanel* enterLevel(int number, tide::Size frame = kPhone16x9) {
        launch("en", frame);
        show(levelScene(number));
        level = running<PanelLevel>();
        EXPECT_NE(level, nullptr);
        if (number == kHairSalonLevel) wait(4.0);  // until the salon takes touches
        return level ? settingPanelOf(level) : nullptr;
    }
    // The sprites of the level that the shared picture leaves out: drawn now, and not while
    // the level has put its tool panels away.
    std::vector<const tide::Node*> leftOutOfThePicture() const {
        // Works by difference: it first lists the sprites drawn now, then puts the tool panels
        // away and keeps those that are no longer drawn. The panels have to be showing when it is
        // called, or there is no difference to find.
        std::vector<const tide::Node*> shown;
        level->forEachInDrawOrder([&shown](const tide::Node& node) {
            if (dynamic_cast<const tide::Sprite*>(&node) && drawn(&node)) shown.push_back(&node);
        });
        level->showToolPanels(false);
        std::vector<const tide::Node*> leftOut;
        for (const tide::Node* node : shown) {
            if (!drawn(node)) leftOut.push_back(node);
        }
        // Puts the panels back, so the test goes on with the level showing them.
        level->showToolPanels(true);
        return leftOut;
    }
    // Unfolds the sub-buttons and waits until they answer.
    void unfold(SettingPanel* panel) {
        tap(panel->gearButton);
        // The sub-buttons are enabled one second after the tap on the gear; a tap before that does
        // nothing.
        wait(1.0);
    }

    PanelLevel* level = nullptr;
};

// For one level, whether the arrow to the level before and the arrow to the level after are in
// their places.
struct ArrowCase {
    int level;
    bool previousShown;
    bool nextShown;
};

class PanelArrows : public SettingPanelTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(PanelArrows, LeaveOutTheLevelThatIsNotThere) {
    const ArrowCase& c = GetParam();
    SettingPanel* panel = enterLevel(c.level);
    ASSERT_NE(panel, nullptr);
    // Both directions are checked: an arrow that should be there must not be out of sight, and one
    // that should not must be exactly there.
    EXPECT_EQ(panel->prevButton->getPosition() != kOutOfSight, c.previousShown);
    EXPECT_EQ(panel->nextButton->getPosition() != kOutOfSight, c.nextShown);
    if (c.nextShown) {
        // The arrow's place is given in design units, so designPoint() scales it to the window in
        // use.
        EXPECT_EQ(panel->nextButton->getPosition(), designPoint(952, 711));
    }
    if (c.previousShown) {
        EXPECT_EQ(panel->prevButton->getPosition(), designPoint(199, 611));
    }
    EXPECT_EQ(panel->replayItem->getScale(), 0.0f) << "the replay item is never seen";
}

// The first level has no way back and the fourth no way on; the two between have both arrows.
INSTANTIATE_TEST_SUITE_P(Levels, PanelArrows,
                         ::testing::Values(ArrowCase{1, false, true}, ArrowCase{2, true, true},
                                           ArrowCase{3, true, true}, ArrowCase{4, true, false}));

TEST_F(SettingPanelTest, StartsFoldedWithItsMenuWhereTheLevelsExpectIt) {
    SettingPanel* panel = enterLevel(kSpaLevel);
    EXPECT_EQ(panel->subMenuOpen, 0);
    // Folded, the four sub-buttons wait hidden and disabled exactly under the gear, the point they
    // fan out from.
    for (tide::MenuItem* item : {panel->homeButton, panel->musicItem, panel->effectsItem, panel->shareButton}) {
        EXPECT_FALSE(item->isVisible());
        EXPECT_FALSE(item->isEnabled());
        EXPECT_EQ(item->getPosition(), panel->gearButton->getPosition());
    }
    EXPECT_EQ(panel->panelMenu->getPosition(), designPoint(-194, 5));
    EXPECT_FLOAT_EQ(panel->getScaleX(), 0.85f) << "the tall-screen squash across";
    EXPECT_FLOAT_EQ(panel->getScaleY(), 0.8f) << "as the spa sets it";
    EXPECT_EQ(panel->getPosition(), tide::Vec2(10, 420)) << "as the spa places it";
}

TEST_F(SettingPanelTest, UnfoldedButtonsFanOutAndAnswerOnlyAfterOneSecond) {
    SettingPanel* panel = enterLevel(kSpaLevel);
    tap(panel->gearButton);
    EXPECT_EQ(panel->subMenuOpen, 1);
    // Inside the one second in which the buttons are on their way. The music button is tapped
    // here, and the setting must stay at 1.
    wait(0.8);
    tap(panel->musicItem);  // still moving and not yet enabled
    EXPECT_EQ(music, 1);
    EXPECT_FALSE(panel->musicItem->isEnabled());

    wait(0.2);
    tide::Vec2 gear = panel->gearButton->getPosition();
    int i = 1;
    for (tide::MenuItem* item : {panel->homeButton, panel->musicItem, panel->effectsItem, panel->shareButton}) {
        EXPECT_TRUE(item->isEnabled());
        EXPECT_TRUE(item->isVisible());
        // The step is the button's own scaled width plus a gap of 5, and button i stands i steps
        // to the right of the gear. With a width of 100 the four would stand at 105, 210, 315 and
        // 420 from it.
        float step = item->getBoundingBox().size.width + 5.0f;
        EXPECT_NEAR(item->getPositionX(), gear.x + step * static_cast<float>(i), 0.01f) << "button " << i;
        EXPECT_FLOAT_EQ(item->getPositionY(), gear.y);
        ++i;
    }
    // The same tap that was ignored before now gets through and turns the music off.
    tap(panel->musicItem);
    EXPECT_EQ(music, 0);
}

TEST_F(SettingPanelTest, SecondQuickTapOnTheGearIsIgnoredAndALaterOneFolds) {
    SettingPanel* panel = enterLevel(kSpaLevel);
    tap(panel->gearButton);
    wait(0.3);
    tap(panel->gearButton);
    EXPECT_EQ(panel->subMenuOpen, 1) << "the second tap came while the buttons were moving";
    // The ignored tap is silent as well: one tap sound for two taps.
    EXPECT_EQ(effectsPlayed(kTapSound), 1u);

    wait(1.0);
    tap(panel->gearButton);
    EXPECT_EQ(panel->subMenuOpen, 0);
    // Folding disables the buttons at once, before they have moved back; only after the wait below
    // are they hidden and at the gear again.
    EXPECT_FALSE(panel->shareButton->isEnabled());
    wait(1.0);
    for (tide::MenuItem* item : {panel->homeButton, panel->musicItem, panel->effectsItem, panel->shareButton}) {
        EXPECT_FALSE(item->isVisible());
        EXPECT_EQ(item->getPosition(), panel->gearButton->getPosition());
    }
}

TEST_F(SettingPanelTest, EachTapStopsThePanelsPreviousTapSound) {
    SettingPanel* panel = enterLevel(kSpaLevel);
    tap(panel->gearButton);
    ASSERT_EQ(audio.plays.back().file, kTapSound);
    // The id of this one playing of the sound. Both taps play the same file, so the file name
    // could not tell which of the two was stopped.
    tide::SoundId gearSound = audio.plays.back().id;
    wait(1.0);  // until the buttons answer; the level may speak meanwhile
    tap(panel->musicItem);
    ASSERT_FALSE(audio.stops.empty());
    // The last stop must be the gear's sound, not whatever the level may have said in between.
    EXPECT_EQ(audio.stops.back().id, gearSound);
    EXPECT_EQ(audio.plays.back().file, kTapSound);
}

// One row for each sound switch. The button, the global setting and the volume getter are given as
// pointers, so that one test body can serve both channels.
struct SwitchCase {
    const char* name;
    tide::MenuItemImage* SettingPanel::*item;
    int* setting;
    float (tide::AudioEngine::*volume)() const;
    const char* onImage;
    const char* offImage;
};

class PanelSwitches : public SettingPanelTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(PanelSwitches, TurnTheirChannelOffAndBackOnAtFullVolume) {
    const SwitchCase& c = GetParam();
    SettingPanel* panel = enterLevel(kMakeupLevel);
    unfold(panel);
    // Picks the row's button out of this panel through the pointer to member.
    tide::MenuItemImage* button = panel->*c.item;

    tap(button);
    EXPECT_EQ(*c.setting, 0);
    EXPECT_EQ((audio.*c.volume)(), 0.0f);
    // Both images change together. If the selected one were left behind, the button would show the
    // old state while a finger is on it.
    EXPECT_TRUE(shows(button->getNormalImage(), c.offImage));
    EXPECT_TRUE(shows(button->getSelectedImage(), c.offImage));

    wait(1.0);  // the wobble
    tap(button);
    // The second tap has to bring back each thing the first one changed: the setting, the volume
    // and both images.
    EXPECT_EQ(*c.setting, 1);
    EXPECT_EQ((audio.*c.volume)(), 1.0f) << "1.0 here, where the main menu gives 0.5";
    EXPECT_TRUE(shows(button->getNormalImage(), c.onImage));
    EXPECT_TRUE(shows(button->getSelectedImage(), c.onImage));
}

// The third argument names each test after its row, so a failure reads "music" or "voices" instead
// of an index.
INSTANTIATE_TEST_SUITE_P(
    Switches, PanelSwitches,
    ::testing::Values(SwitchCase{"music", &SettingPanel::musicItem, &music, &tide::AudioEngine::getBackgroundMusicVolume,
                                 "Setting_sound-on.png", "Setting_sound-off.png"},
                      SwitchCase{"voices", &SettingPanel::effectsItem, &effects, &tide::AudioEngine::getEffectsVolume,
                                 "Setting_sound-on_effects.png", "Setting_sound-off_effects.png"}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(SettingPanelTest, SwitchesStartFromTheGlobals) {
    // Set before the level is built, because the switches take their pictures from the globals as
    // the panel is made. The effects are left on, so the two switches must differ.
    music = 0;
    SettingPanel* panel = enterLevel(kDressupLevel);
    EXPECT_TRUE(shows(panel->musicItem->getNormalImage(), "Setting_sound-off.png"));
    EXPECT_TRUE(shows(panel->effectsItem->getNormalImage(), "Setting_sound-on_effects.png"));
}

// One step between neighbouring levels: the level to start on, the tag of the arrow to tap and the
// level it should lead to.
struct WalkCase {
    int from;
    int arrowTag;
    int to;
};

class PanelWalk : public SettingPanelTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(PanelWalk, ArrowsWalkTheLevelsAfterAShortPauseAndTheShortIris) {
    const WalkCase& c = GetParam();
    SettingPanel* panel = enterLevel(c.from);
    tap(c.arrowTag == SettingPanel::kNextTag ? panel->nextButton : panel->prevButton);
    // The target is in whichLevel as soon as the arrow is tapped, while the old level is still on
    // the screen. The change of scene comes later, so the panel and the level are both locked in
    // the meantime to keep a second tap from interfering.
    EXPECT_EQ(panel->whichLevel, c.to);
    EXPECT_FALSE(panel->panelMenu->isEnabled()) << "no item of the panel reacts any more";
    EXPECT_TRUE(level->isTouchLocked());

    // 0.2 s is 12 frames. The tap's last frame and the 10 waited here make 11, so no transition
    // may have begun; the single frame below is the twelfth and starts it.
    wait(0.2 - 2.0 / 60.0);  // the tap's last frame counts too: a frame short of 0.2 s
    EXPECT_EQ(transition(), nullptr);
    wait(1.0 / 60.0);
    ASSERT_NE(transition(), nullptr);
    EXPECT_FLOAT_EQ(transition()->getDuration(), 0.5f);
    // The whole length of the iris, after which the new level is the running scene.
    wait(0.5);
    ASSERT_NE(running<PanelLevel>(), nullptr);
    // Read from the new level itself, not from the panel that was tapped, so it shows that the
    // right scene was built.
    EXPECT_EQ(running<PanelLevel>()->whichLevel, c.to) << "as the level arrived there says";
}

INSTANTIATE_TEST_SUITE_P(Walks, PanelWalk,
                         ::testing::Values(WalkCase{1, SettingPanel::kNextTag, 2}, WalkCase{2, SettingPanel::kNextTag, 3},
                                           WalkCase{3, SettingPanel::kNextTag, 4}, WalkCase{2, SettingPanel::kPrevTag, 1},
                                           WalkCase{4, SettingPanel::kPrevTag, 3}));

TEST_F(SettingPanelTest, RedirectIgnoresANumberThatIsNoLevel) {
    SettingPanel* panel = enterLevel(kSpaLevel);
    // The levels run from 1 to 4, so 5 is the first number past the end. Redirect() is called
    // directly because no arrow leads there.
    panel->whichLevel = 5;
    panel->Redirect();
    director.stepFrames(1);
    EXPECT_EQ(transition(), nullptr);
    // Not just some level but the very same object: nothing was rebuilt.
    EXPECT_EQ(running<PanelLevel>(), level);
}

TEST_F(SettingPanelTest, HomeLeadsToLevelSelectionThroughTheLongIris) {
    SettingPanel* panel = enterLevel(kHairSalonLevel);
    unfold(panel);
    // Played as a loop, so it would not end by itself. If it is silent after the tap, something
    // stopped it.
    tide::SoundId voice = audio.playEffect("GOOD JOB .mp3", true, 1.0f, 0.0f, 1.0f);
    tap(panel->homeButton);
    EXPECT_TRUE(level->isTouchLocked());
    EXPECT_FALSE(audio.isEffectPlaying(voice)) << "every sound effect stops";
    ASSERT_NE(transition(), nullptr);
    // Twice as long as the 0.5 s iris that the arrows use between levels.
    EXPECT_FLOAT_EQ(transition()->getDuration(), 1.0f);
    wait(1.0);
    EXPECT_NE(running<LevelScreen>(), nullptr);
}

TEST_F(SettingPanelTest, NextArrowPulseDoesNotHoldThePanel) {
    SettingPanel* panel = enterLevel(kMakeupLevel);
    // Called twice on purpose: a second pulse on top of the first would leave two actions fighting
    // over the arrow's scale.
    panel->Open_Setting_Panel();
    panel->Open_Setting_Panel();
    EXPECT_EQ(panel->nextButton->getNumberOfRunningActions(), 1u) << "asked twice, it pulses once";
    wait(0.3);
    // The pulse is relative to the arrow's normal scale. In the 1080 x 1920 window that scale is
    // (1.40625 + 1.875) / 2 = 1.640625, and 0.95 of it is about 1.559.
    EXPECT_FLOAT_EQ(panel->nextButton->getScale(), 0.95f * undistortedScale());
    // The pulse must not count as the panel moving, or the gear would ignore this tap as it does
    // while the buttons unfold.
    tap(panel->gearButton);
    EXPECT_EQ(panel->subMenuOpen, 1);
}

TEST_F(SettingPanelTest, HiddenPanelComesBackAsItWas) {
    SettingPanel* panel = enterLevel(kSpaLevel);
    // The items that show whether the panel is folded or not. The replay item is among them
    // because it stays visible and is merely scaled to 0.
    const std::vector<tide::MenuItem*> always = {panel->gearButton, panel->prevButton, panel->nextButton,
                                                 panel->replayItem};
    // The items whose visibility depends on the gear. Showing the panel has to bring these back as
    // they were, not simply turn them on.
    const std::vector<tide::MenuItem*> folded = {panel->homeButton, panel->musicItem, panel->effectsItem,
                                                 panel->shareButton};
    panel->HideSettingPanel();
    for (auto* item : always) EXPECT_FALSE(item->isVisible());
    panel->ShowSettingPanel();
    for (auto* item : always) EXPECT_TRUE(item->isVisible());
    for (auto* item : folded) EXPECT_FALSE(item->isVisible()) << "folded buttons stay folded";

    // The same round again with the panel open: now showing it must bring the sub-buttons back.
    unfold(panel);
    panel->HideSettingPanel();
    for (auto* item : folded) EXPECT_FALSE(item->isVisible());
    panel->ShowSettingPanel();
    for (auto* item : folded) EXPECT_TRUE(item->isVisible());
}

TEST_F(SettingPanelTest, PanelHiddenWhileItUnfoldsStaysHiddenUntilShown) {
    SettingPanel* panel = enterLevel(kSpaLevel);
    tap(panel->gearButton);
    wait(0.3);
    // Hidden 0.3 s into the unfolding, so the end of that movement falls while the panel is
    // hidden. Finishing must not make the buttons appear.
    panel->HideSettingPanel();
    wait(1.0);  // the unfolded buttons would answer now
    for (tide::MenuItem* item : {panel->homeButton, panel->musicItem, panel->effectsItem, panel->shareButton}) {
        EXPECT_FALSE(item->isVisible()) << "nothing of the panel shows while it is hidden";
    }
    panel->ShowSettingPanel();
    for (tide::MenuItem* item : {panel->homeButton, panel->musicItem, panel->effectsItem, panel->shareButton}) {
        EXPECT_TRUE(item->isVisible());
        // The unfolding did complete out of sight: once shown, the buttons can be used without
        // another tap on the gear.
        EXPECT_TRUE(item->isEnabled());
    }
}

// --- the share --------------------------------------------------------------------------

struct ShareCase {
    // The last two fields say whether the arrows of the tool pages are visible after the share,
    // which depends on the page it was taken from.
    int level;
    int pageTurns;  // next-arrow taps on the level's tool pages before the share
    bool previousAfter;
    bool nextAfter;
};

class PanelShare : public SettingPanelTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(PanelShare, PictureLeavesOutThePanelAndTheLevelsPanelsWhichComeBackAfter) {
    const ShareCase& c = GetParam();
    SettingPanel* panel = enterLevel(c.level);
    // Empty on a level without page arrows. The loop below uses the value unchecked, so a row for
    // such a level needs pageTurns = 0.
    std::optional<PanelLevel::ToolPageArrows> arrows = level->toolPageArrows();
    for (int i = 0; i < c.pageTurns; ++i) {
        tap(arrows->next);
        wait(0.4);  // while the arrow still springs back it is not pressed again
    }
    // Collected before the share, since that is when the panels are showing. The list is used
    // twice at the end: these nodes must be missing from the picture and must be drawn again
    // afterwards.
    const std::vector<const tide::Node*> toolPanels = leftOutOfThePicture();
    unfold(panel);
    // Both records are emptied right before the tap, so what is checked below comes from the share
    // alone and not from entering the level or unfolding the panel.
    journal.clear();
    capture.capturedTextures.clear();
    tap(panel->shareButton);

    const Journal expected = {"write Image_Save.png", "host Bridge.SaveImageAndroidJNI(Ljava/lang/String;)V [Image_Save.png]"};
    // The journal keeps file writes and host calls in one sequence, so comparing it whole checks
    // their order too, and that nothing else was written or called.
    EXPECT_EQ(journal, expected) << "the host hears of the picture once it is written";
    EXPECT_EQ(files.readFile("/data/Image_Save.png"), "PICTURE 1080 1920") << "the screen's own pixels";

    // The level's first child. It must be in the picture: without this check, an empty picture
    // would pass all the tests for things left out.
    tide::Node* background = level->getChildren().front().get();
    EXPECT_TRUE(capture.captured(background));
    for (tide::MenuItemImage* item : {panel->gearButton, panel->shareButton, panel->homeButton}) {
        EXPECT_FALSE(capture.captured(item->getNormalImage()));
        EXPECT_TRUE(item->isVisible()) << "the panel's buttons are back";
    }
    EXPECT_TRUE(panel->panelMenu->isVisible());
    if (arrows) {
        EXPECT_FALSE(capture.captured(arrows->previous));
        EXPECT_FALSE(capture.captured(arrows->next));
        // The arrows must come back as the page wants them, not both switched on. On the salon's
        // first page the previous arrow stays hidden.
        EXPECT_EQ(arrows->previous->isVisible(), c.previousAfter);
        EXPECT_EQ(arrows->next->isVisible(), c.nextAfter);
    }
    for (const tide::Node* toolPanel : toolPanels) {
        EXPECT_FALSE(capture.captured(toolPanel));
        // Drawn again, so the panels were put away for the picture only.
        EXPECT_TRUE(drawn(toolPanel));
    }
}

// The salon is tried on its first page and, after 4 turns, on its last. The spa is tried in the
// middle after 2 turns, where both arrows show, and at its end after 5.
INSTANTIATE_TEST_SUITE_P(Levels, PanelShare,
                         ::testing::Values(ShareCase{kHairSalonLevel, 0, false, true},
                                           ShareCase{kHairSalonLevel, 4, true, false},
                                           ShareCase{kSpaLevel, 2, true, true}, ShareCase{kSpaLevel, 5, true, false},
                                           ShareCase{kMakeupLevel, 0, false, false},
                                           ShareCase{kDressupLevel, 0, false, false}));

// The picture is the screen's shape, in as many pixels as the screen gives the game, but no
// fewer than the art's own 768 across, no more than twice that and no more than 4096 high.
struct PictureSizeCase {
    tide::Size frame;
    int width, height;  // the picture's pixels
};

class PanelPictureSize : public SettingPanelTest, public ::testing::WithParamInterface<PictureSizeCase> {};

TEST_P(PanelPictureSize, HasTheScreensShape) {
    SettingPanel* panel = enterLevel(kSpaLevel, GetParam().frame);
    unfold(panel);
    tap(panel->shareButton);
    // The test's file system holds the picture as a line of text with its size, so width and
    // height can be compared without decoding an image.
    EXPECT_EQ(files.readFile("/data/Image_Save.png"),
              "PICTURE " + std::to_string(GetParam().width) + " " + std::to_string(GetParam().height));
}

// The width is settled first and the height follows the shape. 720 x 1600 is raised to 768 across:
// 1600 * 768 / 720 = 1706.7, so 1707. 2160 x 3840 is cut to 1536, giving 2730.7, so 2731. For 100
// x 2000, 768 across would be 15360 high; the limit of 4096 wins over the minimum width, and 4096
// * 100 / 2000 = 204.8 gives 205.
INSTANTIATE_TEST_SUITE_P(Screens, PanelPictureSize,
                         ::testing::Values(PictureSizeCase{{768, 1024}, 768, 1024},
                                           PictureSizeCase{{1080, 2400}, 1080, 2400},
                                           PictureSizeCase{{720, 1600}, 768, 1707},
                                           PictureSizeCase{{48, 64}, 768, 1024},
                                           PictureSizeCase{{2160, 3840}, 1536, 2731},
                                           // a landscape window shows the game 608 x 1080 between bars
                                           PictureSizeCase{{1920, 1080}, 768, 1364},
                                           PictureSizeCase{{100, 2000}, 205, 4096}),
                         [](const ::testing::TestParamInfo<PictureSizeCase>& info) {
                             // Test names may hold only letters, digits and underscores. The casts
                             // to int drop the decimal point that a float would bring in:
                             // "720x1600".
                             return std::to_string(int(info.param.frame.width)) + "x" +
                                    std::to_string(int(info.param.frame.height));
                         });

TEST_F(SettingPanelTest, PictureThatCannotBeWrittenIsNotOfferedToTheHost) {
    SettingPanel* panel = enterLevel(kMakeupLevel);
    const std::vector<const tide::Node*> toolPanels = leftOutOfThePicture();
    // With an empty list the loop at the end would check nothing and still pass.
    ASSERT_FALSE(toolPanels.empty());
    unfold(panel);
    // Refused only now, so that launching the game and entering the level run as usual and the
    // picture is the write that fails.
    files.refuseWrites = true;
    // Has to exist before the tap to catch the error logged during it.
    tide::LogCapture log;
    tap(panel->shareButton);
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 0u);
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"Image_Save.png", "nothing is shared"}));
    EXPECT_TRUE(panel->gearButton->isVisible());
    // A failed write must not skip the restoring step: the panels come back just as after a share
    // that worked.
    for (const tide::Node* toolPanel : toolPanels) EXPECT_TRUE(drawn(toolPanel));
}

TEST_F(SettingPanelTest, ShareHoldsTheLevelsBackKeyForTwoSeconds) {
    SettingPanel* panel = enterLevel(kSpaLevel);
    unfold(panel);
    tap(panel->shareButton);
    // The flag that holds the back key. It is set by the tap and falls back to 0 after two
    // seconds.
    EXPECT_EQ(panel->isTap_Share, 1);
    pressBack();
    EXPECT_EQ(transition(), nullptr) << "the back key waits while the share is under way";
    wait(2.0);
    EXPECT_EQ(panel->isTap_Share, 0);
    // The same key press as before, now let through: the flag was what held it.
    pressBack();
    ASSERT_NE(transition(), nullptr);
    EXPECT_FLOAT_EQ(transition()->getDuration(), 0.5f);
    wait(0.5);
    EXPECT_NE(running<LevelScreen>(), nullptr);
}

TEST_F(SettingPanelTest, LeavingRightAfterAShareFreesTheBackKeyOfTheNextLevel) {
    SettingPanel* panel = enterLevel(kHairSalonLevel);
    unfold(panel);
    tap(panel->shareButton);
    wait(1.0);  // the share button's wobble
    // One second after the share, so the old panel's hold still has about a second to go when the
    // level is left.
    tap(panel->nextButton);
    // The arrow's pause of 0.2 s and the iris of 0.5 s.
    wait(0.7);
    ASSERT_NE(running<PanelLevel>(), nullptr);
    EXPECT_EQ(running<PanelLevel>()->whichLevel, kSpaLevel);
    // The flag belongs to the panel, and the new level has a panel of its own. The back key works
    // here about 1.7 s after the share, before the old hold would have run out.
    EXPECT_EQ(settingPanelOf(running<PanelLevel>())->isTap_Share, 0);
    pressBack();
    EXPECT_NE(transition(), nullptr);
}

}  // namespace
}  // namespace game_test

// Level selection: the level buttons, the interstitial, its music, home and the back key.
#include <gtest/gtest.h>

#include "GameGlobals.h"
#include "LanguageSelection.h"
#include "LevelScenes.h"
#include "LevelScreen.h"
#include "Main_screen.h"
#include "PanelLevel.h"
#include "ParticleSetup.h"
#include "menu_fixture.h"

namespace game_test {
namespace {

const char* const kTapSound = "Other button.mp3";

class LevelScreenTest : public MenuTest {
protected:
    // The screen is shown directly, without tapping through the main menu, so tests that count tap
    // sounds start from zero taps of their own.
    LevelScreen* enterLevelSelection() {
        launch();
        show(LevelScreen::scene());
        return running<LevelScreen>();
    }
};

class LevelButtons : public LevelScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelButtons, StartTheirLevelWithABurstOnTheButton) {
    int number = GetParam();
    LevelScreen* screen = enterLevelSelection();
    // Levels count from 1 and the buttons from 0, so level 3 is levelButtons[2].
    tide::Sprite* button = screen->levelButtons[static_cast<std::size_t>(number - 1)];
    // Counted before the tap, so the comparison below concerns this tap alone, whatever sounded
    // earlier.
    std::size_t taps = effectsPlayed(kTapSound);
    tap(button);
    ASSERT_NE(running<PanelLevel>(), nullptr);
    EXPECT_EQ(running<PanelLevel>()->whichLevel, number);
    EXPECT_EQ(effectsPlayed(kTapSound), taps) << "no tap sound for a level";
    EXPECT_EQ(screen->Particle_Level->burstPoint, button->getPosition());
    ASSERT_NE(transition(), nullptr);
    EXPECT_FLOAT_EQ(transition()->getDuration(), 1.0f);
    // The level can already be found while the transition runs; waiting out its full second checks
    // that the number still holds once the level has arrived.
    wait(1.0);
    ASSERT_NE(running<PanelLevel>(), nullptr);
    EXPECT_EQ(running<PanelLevel>()->whichLevel, number) << "as the level that arrived says";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelButtons, ::testing::Values(1, 2, 3, 4));

TEST_F(LevelScreenTest, TapOnAnotherLevelRightAfterTheFirstDoesNothing) {
    LevelScreen* screen = enterLevelSelection();
    tide::EventDispatcher& events = director.getEventDispatcher();
    // The touches go straight to the dispatcher, which needs world coordinates. A node of 200 by
    // 100 has its middle at (100, 50) in its own space, converted from there.
    auto middle = [](const tide::Node* node) {
        return node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2});
    };
    // Two fingers in the same moment, before the transition has even begun.
    events.dispatchTouch(tide::TouchPhase::Began, 1, middle(screen->levelButtons[2]));
    // The first finger chose level 3 and this one is on level 1. No frame has run in between, so
    // the refusal cannot depend on a transition being under way.
    events.dispatchTouch(tide::TouchPhase::Began, 2, middle(screen->levelButtons[0]));
    director.stepFrames(1);  // the scene change begins
    PanelLevel* started = running<PanelLevel>();
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->whichLevel, 3);
    wait(0.5);
    // Halfway through the transition a third choice, level 2, is refused too: the same level
    // object is still the running one.
    tap(screen->levelButtons[1]);
    EXPECT_EQ(running<PanelLevel>(), started);
    // The frame stepped above already used 1/60 s of the transition, so 1/60 + 0.5 + (0.5 - 1/60)
    // makes the full second.
    wait(0.5 - 1.0 / 60.0);
    ASSERT_NE(running<PanelLevel>(), nullptr);
    EXPECT_EQ(running<PanelLevel>()->whichLevel, 3) << "as the level that arrived says";
}

TEST_F(LevelScreenTest, AsksForTheInterstitialHalfASecondAfterItIsShown) {
    enterLevelSelection();
    // The two waits close in on the moment from both sides: nothing at 0.45 s, one call at 0.5 s.
    // The three further seconds would reveal a repeating timer.
    wait(0.45);
    EXPECT_EQ(hostCalls("showInterstitialAd"), 0u);
    wait(0.05);
    EXPECT_EQ(hostCalls("showInterstitialAd"), 1u);
    wait(3.0);
    EXPECT_EQ(hostCalls("showInterstitialAd"), 1u) << "once each time the screen is shown";
}

TEST_F(LevelScreenTest, PlaysItsMusicOnlyWithTheMusicSwitchOn) {
    launch();
    // The menu's own track starts 0.8 s after launch, so it must be given time before it can serve
    // as the track that keeps playing.
    wait(1.0);
    ASSERT_EQ(audio.currentMusic(), "main screen.mp3");
    music = 0;
    show(LevelScreen::scene());
    EXPECT_EQ(audio.currentMusic(), "main screen.mp3") << "what played goes on, silent";
    // The switch is read when the screen is shown, so changing it takes a second show before the
    // new track starts.
    music = 1;
    show(LevelScreen::scene());
    EXPECT_EQ(audio.currentMusic(), "level screen.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
}

TEST_F(LevelScreenTest, BackKeyClosesOnlyThePopupThenLeadsHome) {
    LevelScreen* screen = enterLevelSelection();
    // The popup is found by its tag among the screen's children, and a global flag says that it is
    // open. Closing it has to undo both, or the next back press would not lead home.
    tap(screen->languageButton);
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    tide::Node* popup = screen->getChildByTag(LanguageSelection::kPopupTag);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 1000);

    pressBack();
    EXPECT_EQ(screen->getChildByTag(LanguageSelection::kPopupTag), nullptr);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_EQ(transition(), nullptr);

    pressBack();
    ASSERT_NE(transition(), nullptr);
    EXPECT_FLOAT_EQ(transition()->getDuration(), 0.5f);
    EXPECT_NE(running<Main_screen>(), nullptr);
}

TEST_F(LevelScreenTest, HomeButtonLeadsToTheMainMenu) {
    LevelScreen* screen = enterLevelSelection();
    // Cleared first so that the check below sees the home button set it, not a value left over
    // from launch.
    isMainScreen = false;
    tap(screen->backButton);
    EXPECT_TRUE(isMainScreen);
    EXPECT_TRUE(screen->isTouchLocked());
    EXPECT_EQ(effectsPlayed(kTapSound), 1u);
    ASSERT_NE(transition(), nullptr);
    EXPECT_FLOAT_EQ(transition()->getDuration(), 0.5f);
    EXPECT_NE(running<Main_screen>(), nullptr);
}

TEST_F(LevelScreenTest, IgnoresItsButtonsWhileThePopupIsOpen) {
    LevelScreen* screen = enterLevelSelection();
    // No popup is created: the flag alone must hold back the level buttons and the home button.
    isMultiLanguagePopupOpen = true;  // as a popup does while it is open
    tap(screen->levelButtons[3]);
    tap(screen->backButton);
    EXPECT_EQ(running<PanelLevel>(), nullptr) << "no level started";
    EXPECT_EQ(transition(), nullptr);
}

}  // namespace
}  // namespace game_test

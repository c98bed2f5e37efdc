// The main menu: its opening lock, busy buttons, switches, title, sounds, back key and play.
#include <gtest/gtest.h>

#include "GameGlobals.h"
#include "IrisTransition.h"
#include "LanguageSelection.h"
#include "LevelScreen.h"
#include "Main_screen.h"
#include "ParticleSetup.h"
#include "menu_fixture.h"

namespace game_test {
namespace {

const char* const kTapSound = "Other button.mp3";

class MainMenuTest : public MenuTest {
protected:
    // The menu once its opening lock is over.
    Main_screen* enterMainMenu() {
        launch();
        // Taps are ignored for the first four seconds, so a test that forgets this wait sees
        // buttons that do nothing.
        wait(4.0);
        return running<Main_screen>();
    }
};

TEST_F(MainMenuTest, TakesNoTapForItsFirstFourSeconds) {
    launch();
    Main_screen* menu = running<Main_screen>();
    ASSERT_NE(menu, nullptr);
    // The taps land shortly before the lock ends. The later wait of 0.3 s leaves time for a
    // delayed effect, such as the popup that follows its tap by 0.25 s, to show itself.
    wait(3.8);
    for (tide::Node* button : {menu->languageButton, menu->musicButton, menu->voiceButton, menu->title, menu->playButton}) {
        tap(button);
    }
    EXPECT_EQ(effectsPlayed(kTapSound), 0u);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(effects, 1);
    // A title that had taken the tap would be at 254, the mark of a busy button.
    EXPECT_EQ(menu->title->getOpacity(), 255);
    wait(0.3);
    EXPECT_EQ(menu->getChildByTag(LanguageSelection::kPopupTag), nullptr);
    EXPECT_EQ(transition(), nullptr);

    tap(menu->musicButton);  // 4.0 s are over
    EXPECT_EQ(music, 0);
}

TEST_F(MainMenuTest, LanguageButtonTappedTwiceQuicklyOpensThePopupOnce) {
    Main_screen* menu = enterMainMenu();
    tap(menu->languageButton);
    // One step of opacity, invisible to the player, serves as the busy mark: 254 refuses taps and
    // 255 takes them.
    EXPECT_EQ(menu->languageButton->getOpacity(), 254) << "busy";
    wait(0.1);
    tap(menu->languageButton);
    EXPECT_EQ(effectsPlayed(kTapSound), 1u);
    EXPECT_EQ(menu->getChildByTag(LanguageSelection::kPopupTag), nullptr) << "the popup comes 0.25 s after the tap";

    wait(0.1);
    tide::Node* popup = menu->getChildByTag(LanguageSelection::kPopupTag);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 100000);
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    std::size_t popups = 0;
    // A search by tag stops at one popup, so a second one would go unnoticed. Counting the
    // children by type shows that there is exactly one.
    for (const auto& child : menu->getChildren()) popups += dynamic_cast<LanguageSelection*>(child.get()) != nullptr;
    EXPECT_EQ(popups, 1u);

    wait(0.8);
    EXPECT_EQ(menu->languageButton->getOpacity(), 255) << "ready again 1.0 s after the tap";
}

TEST_F(MainMenuTest, MusicComesBackAtHalfVolumeUntilTheAppReturnsFromTheBackground) {
    Main_screen* menu = enterMainMenu();
    tap(menu->musicButton);
    EXPECT_EQ(music, 0);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(shows(menu->musicButton, "Mainscrn_Sound_OFF.png"));

    wait(0.3);
    tap(menu->musicButton);
    EXPECT_EQ(music, 1);
    // Switching the music back on gives half volume, not the full volume it had; the return from
    // the background below is what raises it to 1.0.
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.5f);
    EXPECT_TRUE(shows(menu->musicButton, "Mainscrn_Sound_ON.png"));

    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
}

// Unlike the music, the effects come back at full volume straight away.
TEST_F(MainMenuTest, VoiceSwitchSilencesTheEffectsAndRestoresThemFully) {
    Main_screen* menu = enterMainMenu();
    tap(menu->voiceButton);
    EXPECT_EQ(effects, 0);
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
    EXPECT_TRUE(shows(menu->voiceButton, "Mainscrn_mic_OFF.png"));
    wait(0.3);
    tap(menu->voiceButton);
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(audio.getEffectsVolume(), 1.0f);
    EXPECT_TRUE(shows(menu->voiceButton, "Mainscrn_mic _ON.png"));
}

TEST_F(MainMenuTest, ThirdQuickTapOnASwitchIsIgnored) {
    Main_screen* menu = enterMainMenu();
    // The limit is checked before a tap adds its own action. The first tap raises the count from
    // one to two, the second still passes at two and makes three, and the third finds three and is
    // refused. Music therefore goes 1, 0, 1 and stays there.
    tap(menu->musicButton);  // the invitation pulse and this click: two actions
    tap(menu->musicButton);  // a third action
    tap(menu->musicButton);  // more than two running: ignored
    EXPECT_EQ(music, 1);
    EXPECT_EQ(effectsPlayed(kTapSound), 2u);
}

TEST_F(MainMenuTest, SwitchesShowTheirStateWhenTheMenuIsMade) {
    // Both globals must be set before launch, because the menu picks its pictures while it is
    // being made.
    music = 0;
    effects = 0;
    launch();
    Main_screen* menu = running<Main_screen>();
    EXPECT_TRUE(shows(menu->musicButton, "Mainscrn_Sound_OFF.png"));
    EXPECT_TRUE(shows(menu->voiceButton, "Mainscrn_mic_OFF.png"));
}

TEST_F(MainMenuTest, TitleSpeaksAndHopsThenRestsForTwoSeconds) {
    Main_screen* menu = enterMainMenu();
    // The title has already been spoken once by itself after launch, so the tests count from here,
    // not from zero.
    std::size_t spoken = effectsPlayed("Shellora.mp3");
    tap(menu->title);
    EXPECT_EQ(effectsPlayed("Shellora.mp3"), spoken + 1);
    EXPECT_EQ(menu->title->getOpacity(), 254);
    wait(1.0);
    tap(menu->title);
    EXPECT_EQ(effectsPlayed("Shellora.mp3"), spoken + 1) << "busy for 2.0 s";
    // The refused tap at 1.0 s does not prolong the rest: the title is ready 2.0 s after the tap
    // that was taken.
    wait(1.0);
    EXPECT_EQ(menu->title->getOpacity(), 255);
}

// Pairs what the device reports with the picture expected; languages without artwork expect
// "Title.png".
struct TitleCase {
    const char* deviceLanguage;
    const char* image;
};

class MainMenuTitle : public MainMenuTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(MainMenuTitle, IsTheCurrentLanguagesArtworkDroppedInFromAbove) {
    // The language has to be given at launch, since the title's picture is chosen as the menu is
    // made. There is no wait before the checks because the title must still be above the screen.
    launch(GetParam().deviceLanguage);
    Main_screen* menu = running<Main_screen>();
    EXPECT_TRUE(shows(menu->title, GetParam().image)) << "LanguageID " << LanguageID;
    EXPECT_GT(menu->title->getPositionY(), 1024.0f) << "it starts above the screen";
    // The drop is over well within this time, so the title rests at 815; the tolerance covers
    // rounding in the movement.
    wait(1.5);
    EXPECT_NEAR(menu->title->getPositionY(), 815.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainMenuTitle,
                         ::testing::Values(TitleCase{"de", "German.png"}, TitleCase{"fr", "French.png"},
                                           TitleCase{"zh", "Chinese(Simplified).png"}, TitleCase{"ar", "Arabic.png"},
                                           TitleCase{"en", "Title.png"}, TitleCase{"pt", "Title.png"},
                                           TitleCase{"hr", "Title.png"}, TitleCase{"ad", "Title.png"},
                                           TitleCase{"af", "Title.png"}),
                         [](const ::testing::TestParamInfo<TitleCase>& info) {
                             // The code becomes the test's name suffix. Such names must be unique
                             // and made of letters, digits or underscores, which these two-letter
                             // codes are.
                             return std::string(info.param.deviceLanguage);
                         });

TEST_F(MainMenuTest, MusicAndTheSpokenTitleStartAfterPointEightSeconds) {
    // Switched off, the effects have zero volume but are still played, so the recorded count goes
    // up as usual.
    effects = 0;  // the title is spoken all the same, unheard
    launch();
    wait(0.7);
    EXPECT_EQ(audio.currentMusic(), "");
    wait(0.1);
    EXPECT_EQ(audio.currentMusic(), "main screen.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(effectsPlayed("Shellora.mp3"), 1u);
}

TEST_F(MainMenuTest, ClearsEveryItemChoice) {
    // Set before launch, since making the menu is what resets the look. Choices made in the item
    // levels therefore do not outlast a return to the menu.
    look.HairFlag = 3;
    look.TopFlag = 2;
    launch();
    EXPECT_EQ(look.HairFlag, 0);
    EXPECT_EQ(look.TopFlag, 0);
    EXPECT_TRUE(isMainScreen);
}

TEST_F(MainMenuTest, BackKeyClosesThePopupAndOtherwiseLeavesTheMenuWhereItIs) {
    Main_screen* menu = enterMainMenu();
    pressBack();
    // With no popup open, the key is passed on to the host once. This count is the baseline for
    // the second press, which must leave it at 1.
    EXPECT_EQ(hostCalls("getInstance"), 1u);
    EXPECT_EQ(running<Main_screen>(), menu);
    EXPECT_EQ(transition(), nullptr);

    // Calling this directly opens the popup at once, without the button's delay, so the key can be
    // pressed straight away.
    menu->MultiCall();
    ASSERT_TRUE(isMultiLanguagePopupOpen);
    pressBack();
    EXPECT_EQ(menu->getChildByTag(LanguageSelection::kPopupTag), nullptr);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_EQ(hostCalls("getInstance"), 1u) << "that press only closed the popup";
    // The buttons are held back while the popup flag is set, so a working switch shows that
    // closing the popup released them.
    tap(menu->musicButton);
    EXPECT_EQ(music, 0) << "the menu answers again";
}

TEST_F(MainMenuTest, PlayLeadsToLevelSelectionWithABurstAndTakesNoMoreTaps) {
    Main_screen* menu = enterMainMenu();
    tap(menu->playButton);
    EXPECT_FALSE(isMainScreen);
    EXPECT_TRUE(menu->isTouchLocked());
    // The menu is on its way out while the new screen is already the running one. Everything read
    // from the menu is read before the transition has ended.
    ASSERT_NE(transition(), nullptr);
    EXPECT_FLOAT_EQ(transition()->getDuration(), 0.5f);
    EXPECT_NE(running<LevelScreen>(), nullptr);
    EXPECT_EQ(menu->celebration->burstPoint, menu->playButton->getPosition());
    EXPECT_EQ(effectsPlayed("PARTICLE 1.mp3"), 1u);
    wait(0.5);
    EXPECT_NE(running<LevelScreen>(), nullptr);
}

}  // namespace
}  // namespace game_test

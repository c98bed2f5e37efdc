// The language popup over the main menu and level selection: the eleven choices, what a
// choice stores and restarts, the close button, and the taps that must go nowhere.
#include <gtest/gtest.h>

#include "GameGlobals.h"
#include "LanguageSelection.h"
#include "LevelScreen.h"
#include "Main_screen.h"
#include "PanelLevel.h"
#include "menu_fixture.h"
#include "scene/menu_item.h"

namespace game_test {
namespace {

const char* const kTapSound = "Other button.mp3";

class LanguagePopupTest : public MenuTest {
protected:
    // The main menu, past its opening lock, with the popup open over it.
    LanguageSelection* openOverMainMenu() {
        launch();
        wait(4.0);
        menu = running<Main_screen>();
        menu->MultiCall();
        return dynamic_cast<LanguageSelection*>(menu->getChildByTag(LanguageSelection::kPopupTag));
    }
    LanguageSelection* openOverLevelSelection() {
        launch();
        show(LevelScreen::scene());
        LevelScreen* screen = running<LevelScreen>();
        tap(screen->languageButton);
        return dynamic_cast<LanguageSelection*>(screen->getChildByTag(LanguageSelection::kPopupTag));
    }

    Main_screen* menu = nullptr;
};

struct ChoiceCase {
    int tag;
    int language;
    const char* title;
};

class LanguageChoices : public LanguagePopupTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoices, StoreTheLanguageTellTheHostAndRestartTheMainMenuInIt) {
    const ChoiceCase& c = GetParam();
    LanguageSelection* popup = openOverMainMenu();
    ASSERT_NE(popup, nullptr);
    tap(popup->languageButtons[static_cast<std::size_t>(c.tag)]);
    EXPECT_EQ(LanguageID, c.language);
    EXPECT_TRUE(settings.getBool(stored::kIsLocalAppLanguage));
    EXPECT_EQ(settings.getInt(stored::kMyMultiLanguageID), c.language);
    EXPECT_TRUE(isLanguageByDevice);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_EQ(hostCalls("call_multilang"), 2u) << "at start-up and now";
    EXPECT_EQ(effectsPlayed(kTapSound), 1u);

    wait(0.2);
    Main_screen* restarted = running<Main_screen>();
    ASSERT_NE(restarted, nullptr);
    EXPECT_NE(restarted, menu);
    EXPECT_EQ(transition(), nullptr) << "the restart goes without the iris";
    EXPECT_TRUE(shows(restarted->title, c.title));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LanguageChoices,
    ::testing::Values(ChoiceCase{0, 54, "Chinese(Simplified).png"}, ChoiceCase{1, 19, "French.png"},
                      ChoiceCase{2, 10, "German.png"}, ChoiceCase{3, 15, "Spanish.png"},
                      ChoiceCase{4, 41, "Russian.png"}, ChoiceCase{5, 29, "Korean.png"},
                      ChoiceCase{6, 26, "Japanese.png"}, ChoiceCase{7, 34, "Dutch.png"},
                      ChoiceCase{8, 2, "Arabic.png"}, ChoiceCase{9, 21, "Hindi.png"},
                      ChoiceCase{10, 13, "Title.png"}));

TEST_F(LanguagePopupTest, SecondQuickTapOnAnotherLanguageGoesNowhere) {
    LanguageSelection* popup = openOverMainMenu();
    tide::MenuItem* english = popup->languageButtons[10];
    tide::Size size = english->getContentSize();
    tide::Vec2 onEnglish = english->convertToWorldSpace({size.width - 4, size.height / 2});
    ASSERT_TRUE(menu->playButton->getBoundingBox().containsPoint(menu->convertToNodeSpace(onEnglish)))
        << "the English button's right end lies over the play button";

    tap(popup->languageButtons[2]);  // German
    tapAt(onEnglish);
    EXPECT_EQ(LanguageID, 10);
    EXPECT_EQ(settings.getInt(stored::kMyMultiLanguageID), 10);
    EXPECT_EQ(hostCalls("call_multilang"), 2u);
    EXPECT_EQ(transition(), nullptr) << "nor does it reach the play button below";
    wait(0.2);
    ASSERT_NE(running<Main_screen>(), nullptr);
    EXPECT_TRUE(shows(running<Main_screen>()->title, "German.png"));
}

// The back key in the moment between the choice and the restart used to take the popup away
// with the restart it had scheduled, and left the main menu taking no tap, for good.
TEST_F(LanguagePopupTest, BackKeyRightAfterAChoiceStillRestartsTheMenuInTheNewLanguage) {
    LanguageSelection* popup = openOverMainMenu();
    tap(popup->languageButtons[2]);  // German
    pressBack();
    wait(0.2);
    Main_screen* restarted = running<Main_screen>();
    ASSERT_NE(restarted, nullptr);
    EXPECT_NE(restarted, menu);
    EXPECT_TRUE(shows(restarted->title, "German.png"));
}

// Level selection unlocks itself a moment after it is shown, so a tap on its globe between a
// choice and the restart opened a second popup; it went away with the old screen and left the
// new main menu believing a popup was over it, taking no tap for good.
TEST_F(LanguagePopupTest, GlobeTappedBetweenAChoiceAndTheRestartLeavesTheNewMenuTakingTaps) {
    LanguageSelection* popup = openOverLevelSelection();
    ASSERT_NE(popup, nullptr);
    LevelScreen* screen = running<LevelScreen>();
    tap(popup->languageButtons[2]);  // German
    screen->startKeyBack();          // level selection's own unlock, due in this moment
    tap(screen->languageButton);
    wait(0.2);
    Main_screen* restarted = running<Main_screen>();
    ASSERT_NE(restarted, nullptr);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    wait(4.0);
    tap(restarted->playButton);
    wait(1.0);
    EXPECT_NE(running<LevelScreen>(), nullptr) << "the restarted menu takes the tap on play";
}

// A choice made just before level selection's own unlock (1.5 s after it is shown): the
// unlock came within the 0.2 s before the restart and let a tap on a level card build the
// level, which the restart threw away in the same frame.
TEST_F(LanguagePopupTest, LevelCardTappedBetweenAChoiceAndTheRestartStartsNoLevel) {
    LanguageSelection* popup = openOverLevelSelection();
    ASSERT_NE(popup, nullptr);
    LevelScreen* screen = running<LevelScreen>();
    wait(1.35);
    tap(popup->languageButtons[2]);  // German
    std::size_t calls = host.calls.size();
    for (int taps = 0; running<LevelScreen>() == screen && taps < 30; ++taps) tap(screen->levelButtons[2]);
    EXPECT_EQ(running<PanelLevel>(), nullptr) << "the makeup card started its level";
    EXPECT_EQ(host.calls.size(), calls) << host.calls.back();
    wait(0.2);
    Main_screen* restarted = running<Main_screen>();
    ASSERT_NE(restarted, nullptr);
    EXPECT_EQ(transition(), nullptr);
    EXPECT_TRUE(shows(restarted->title, "German.png"));
}

TEST_F(LanguagePopupTest, TapsBesideTheButtonsStayInThePopup) {
    LanguageSelection* popup = openOverLevelSelection();
    ASSERT_NE(popup, nullptr);
    LevelScreen* screen = running<LevelScreen>();
    std::size_t taps = effectsPlayed(kTapSound);
    tap(screen->levelButtons[3]);  // under the popup's background, beside its buttons
    tap(screen->backButton);
    EXPECT_EQ(running<PanelLevel>(), nullptr) << "no level started";
    EXPECT_EQ(effectsPlayed(kTapSound), taps);
    EXPECT_EQ(transition(), nullptr);
    EXPECT_EQ(screen->getChildByTag(LanguageSelection::kPopupTag), popup);
}

TEST_F(LanguagePopupTest, CloseButtonGivesTheMenuBackItsButtons) {
    LanguageSelection* popup = openOverMainMenu();
    tap(popup->closeButton);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_EQ(menu->getChildByTag(LanguageSelection::kPopupTag), nullptr);
    EXPECT_EQ(effectsPlayed(kTapSound), 1u);
    tap(menu->musicButton);
    EXPECT_EQ(music, 0);
}

TEST_F(LanguagePopupTest, ChoiceMadeOverLevelSelectionLeadsToTheMainMenu) {
    LanguageSelection* popup = openOverLevelSelection();
    tap(popup->languageButtons[1]);
    EXPECT_TRUE(isMainScreen);
    wait(0.2);
    EXPECT_NE(running<Main_screen>(), nullptr);
    EXPECT_EQ(running<LevelScreen>(), nullptr);
}

TEST_F(LanguagePopupTest, StoredChoiceOutlastsARestartAndTheDeviceLanguage) {
    LanguageSelection* popup = openOverMainMenu();
    tap(popup->languageButtons[2]);  // German
    wait(0.2);

    director.purge();
    LanguageID = 0;
    launch("fr");
    EXPECT_EQ(LanguageID, 10);
    ASSERT_NE(running<Main_screen>(), nullptr);
    EXPECT_TRUE(shows(running<Main_screen>()->title, "German.png"));
}

}  // namespace
}  // namespace game_test

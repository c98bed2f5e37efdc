/*
 * Starts the game through the fixture and checks what the start leaves behind: the order of its
 * settings writes, host calls and file reads, the director's set-up, the language, the screen
 * class, and the sound after a trip to the background. Results land in globals such as LanguageID,
 * towerPositions and screenClass, which outlive a single case. Tests that run through a table of
 * cases therefore set the state they depend on before each one, and those that launch in the loop
 * purge the director afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LanguageSupport.h"
#include "ScreenClassification.h"
#include "app_core_fixture.h"
#include "platform/property_list.h"

namespace game_test {
namespace {

using Startup = AppCoreTest;

// The whole journal is compared, so an added, missing or moved step fails. With no choice stored,
// only the choice flag is read and the language index is never asked for. Each setting is flushed
// right after it is set.
TEST_F(Startup, RunsItsStepsInTheirFixedOrder) {
    addAsset("MultiLanguage.plist", tide::writePropertyList(tide::ValueMap{{"PLAY", tide::ValueVector{"Play"}}}));
    addAsset("HairSalonConfig.plist", tide::writePropertyList(tide::ValueMap{}));
    launch();
    const Journal expected = {
        "get IsLocalAppLanguage",
        "host Activity.call_multilang(Ljava/lang/String;)V [13]",
        "read MultiLanguage.plist",
        "set AdScaleRatio = 1",
        "flush",
        "set Scale_Ratio = 1",
        "flush",
        "set Ad_Gravity_Bottom = true",
        "flush",
        "set isSmallAdLoaded = false",
        "flush",
        "read /assets/HairSalonConfig.plist",
        "read Vessa_logo2.plist",  // the main menu, made as the first scene, and its title sparkle
        "scene at 768x1024",       // the design resolution is set before the first scene
        "set isSmallAdLoaded = false",
        "flush",
    };
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(tide::valueForKey(towerPositions, "PLAY").asValueVector().at(0).asString(), "Play");
}

TEST_F(Startup, LeavesTheDirectorAtSixtyFramesOnTheExactFitDesignSpace) {
    launch({1080, 1920});
    EXPECT_EQ(director.getAnimationInterval(), 0.016666668f);
    EXPECT_FALSE(director.isDisplayStats());
    // Layout works in 768 x 1024 whatever the frame is. Exact fit scales each axis by itself: here
    // 1080 / 768 = 1.41 across and 1920 / 1024 = 1.875 up.
    EXPECT_EQ(director.getWinSize(), tide::Size(768, 1024));
    EXPECT_EQ(director.getFrameSize(), tide::Size(1080, 1920));
    EXPECT_EQ(director.getView()->getName(), "device") << "the platform's view is kept";
    EXPECT_EQ(screenClass.GlobalSizeX, 1080.0f);
    EXPECT_EQ(screenClass.GlobalSizeY, 1920.0f);
    EXPECT_TRUE(screenClass.isIphone5);
    EXPECT_EQ(screenClass.I5_Width, 44);
    EXPECT_EQ(screenClass.I5_Height, 44);
    EXPECT_EQ(screenClass.BtnScaleY, 0.8f);

    // The first scene begins to run with the first frame, so one is stepped before looking at it.
    director.stepFrames(1);
    ASSERT_NE(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getRunningScene()->getChildrenCount(), 1u);
}

// Calls the app directly instead of through launch(), which would give the director the device's
// view first.
TEST_F(Startup, MakesItsOwnViewWhenThePlatformHasNone) {
    app.applicationDidFinishLaunching();
    ASSERT_NE(director.getView(), nullptr);
    EXPECT_EQ(director.getView()->getName(), "AndroidSampleProject");
}

TEST_F(Startup, StoredLanguageWinsOverTheDeviceLanguage) {
    struct Case {
        bool chosen;
        int storedIndex;
        const char* device;
        int language;
    };
    // The stored index counts only with the flag set and inside the table. So {false, 19, "de"}
    // gives German's 10, {true, 0, "fr"} keeps 0 because 0 is a real index, and {true, 55, "fr"}
    // falls back to 19 for French.
    const Case cases[] = {
        {false, 0, "fr", 19}, {false, 0, "pt", 38}, {false, 0, "hr", 13}, {false, 0, "th", 13},
        {false, 19, "de", 10},  // an index stored without the choice flag is not a choice
        {true, 19, "de", 19},   {true, 29, "fr", 29}, {true, 0, "fr", 0},
        {true, 55, "fr", 19},   // beyond the table: the device's language
        {true, -1, "ja", 26},
    };
    for (const Case& c : cases) {
        settings.setBool("IsLocalAppLanguage", c.chosen);
        settings.setInt("MyMultiLanguageID", c.storedIndex);
        // Leaves only this launch's calls, so the first one must be the host being told the
        // language.
        host.calls.clear();
        launch({768, 1024}, c.device);
        std::string where = std::string(c.device) + (c.chosen ? " chosen " : " stored ") +
                            std::to_string(c.storedIndex);
        EXPECT_EQ(LanguageID, c.language) << where;
        ASSERT_FALSE(host.calls.empty()) << where;
        std::string told = "Activity.call_multilang(Ljava/lang/String;)V [" + std::to_string(c.language) + "]";
        EXPECT_EQ(host.calls.front(), told) << where;
        director.purge();
    }
}

// A settings file edited by hand, or written by another version, may hold anything under the
// language's key: whatever is not a whole number of the table is logged and gives way to the
// device's language, as an index beyond the table does.
TEST_F(Startup, AStoredLanguageOfAnyOtherKindGivesWayToTheDeviceLanguage) {
    struct Case {
        const char* what;
        tide::Value stored;
        int language;  // on a Japanese device
        const char* logged;
    };
    // A number is taken by its value, not its type: 29.0 passes as 29 while 29.5 is refused, and
    // the text "29" is not parsed. 1LL << 40 has its low 32 bits all zero, so cutting it to an int
    // before the range check would turn it into the valid index 0.
    const Case cases[] = {
        {"an integer", tide::Value(29), 29, nullptr},
        {"a whole real", tide::Value(29.0), 29, nullptr},
        {"a text of a number", tide::Value("29"), 26, "stored language \"29\" is not in the table"},
        {"a text", tide::Value("Korean"), 26, "stored language \"Korean\" is not in the table"},
        {"a dictionary", tide::Value(tide::ValueMap{{"id", tide::Value(29)}}), 26,
         "stored language a dictionary is not"},
        {"an array", tide::Value(tide::ValueVector{tide::Value(29)}), 26, "stored language an array is not"},
        {"true", tide::Value(true), 26, "stored language true is not"},
        {"NaN", tide::Value(std::nan("")), 26, "stored language nan is not"},
        {"a fraction", tide::Value(29.5), 26, "stored language 29.5 is not"},
        {"too large", tide::Value(999), 26, "stored language 999 is not"},
        {"beyond int", tide::Value(1LL << 40), 26, "stored language 1099511627776 is not"},
        {"negative", tide::Value(-1), 26, "stored language -1 is not"},
        {"nothing", tide::Value(), 26, "a language choice is stored without its language"},
    };
    for (const Case& c : cases) {
        settings.replaceValues({{"IsLocalAppLanguage", tide::Value(true)}, {"MyMultiLanguageID", c.stored}});
        tide::LogCapture log;
        launch({768, 1024}, "ja");
        EXPECT_EQ(LanguageID, c.language) << c.what;
        // A null message marks a case whose stored value is accepted, so no complaint may be
        // logged.
        if (c.logged) {
            EXPECT_TRUE(log.has(tide::LogLevel::Error, {c.logged, "using the device's"})) << c.what << "\n" << log.all();
        } else {
            EXPECT_FALSE(log.has(tide::LogLevel::Error, {"stored language"})) << c.what << "\n" << log.all();
        }
        director.purge();
    }
}

// Sizes must match exactly: 750 x 1334 is listed, 750 x 1335 is not. Unlisted frames get 768 x
// 1024 when taller than wide and 1024 x 768 otherwise, which includes the square 600 x 600. The
// frames that set isIphone6 set isIphone5 as well.
TEST_F(Startup, ClassifiesTheListedPhoneFramesExactly) {
    struct Case {
        tide::Size frame;
        bool iphone5, iphone6;
        tide::Size screen;
    };
    const Case cases[] = {
        {{320, 568}, true, false, {320, 480}},     {{568, 320}, true, false, {480, 320}},
        {{750, 1334}, true, true, {320, 480}},     {{1334, 750}, true, true, {480, 320}},
        {{1242, 2208}, true, true, {320, 480}},    {{2208, 1242}, true, true, {480, 320}},
        {{640, 1136}, true, false, {320, 480}},    {{1136, 640}, true, false, {480, 320}},
        {{1080, 1920}, false, false, {768, 1024}}, {{1920, 1080}, false, false, {1024, 768}},
        {{750, 1335}, false, false, {768, 1024}},  {{1334, 750.5f}, false, false, {1024, 768}},
        {{600, 600}, false, false, {1024, 768}},
    };
    for (const Case& c : cases) {
        // The flags and width are globals, so a listed frame's values would carry over into the
        // next case. An unlisted frame must leave the width at the 0 set here.
        screenClass.isIphone5 = screenClass.isIphone6 = false;
        screenClass.I5_Width = 0;
        classifyScreen(c.frame);
        std::string where = std::to_string(c.frame.width) + " x " + std::to_string(c.frame.height);
        EXPECT_EQ(screenClass.isIphone5, c.iphone5) << where;
        EXPECT_EQ(screenClass.isIphone6, c.iphone6) << where;
        EXPECT_EQ(screenClass.I5_Width, c.iphone5 ? 44 : 0) << where;
        EXPECT_EQ(screenClass.My_ScreenSize, c.screen) << where;
    }
}

// classifyScreen alone leaves isIphone5 false for this frame, as the cases above show; it is the
// full launch that ends with it true.
TEST_F(Startup, UnlistedFrameKeepsTheTabletSizeYetTakesTheTallLayout) {
    launch({1080, 1920});
    EXPECT_EQ(screenClass.My_ScreenSize, tide::Size(768, 1024));
    EXPECT_FALSE(screenClass.isIphone6);
    EXPECT_TRUE(screenClass.isIphone5);
}

TEST_F(Startup, MissingLanguageTableIsLoggedAndLeavesTheTableEmpty) {
    // A leftover entry shows that a failed read empties the table instead of keeping the old one.
    towerPositions = tide::ValueMap{{"stale", tide::Value(1)}};
    tide::LogCapture log;
    launch();
    EXPECT_TRUE(towerPositions.empty());
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"MultiLanguage.plist"})) << log.all();
}

TEST_F(Startup, BackgroundSilencesAndForegroundRestoresBySwitch) {
    struct Case {
        int music, effects;
        float musicVolume, effectsVolume;
    };
    const Case cases[] = {{1, 1, 1.0f, 1.0f}, {0, 1, 0.0f, 1.0f}, {1, 0, 1.0f, 0.0f}, {0, 0, 0.0f, 0.0f}};
    launch();
    director.stepFrames(1);
    audio.playBackgroundMusic("main screen.mp3", true);
    tide::SoundId voice = audio.playEffect("Shellora.mp3", false, 1.0f, 0.0f, 1.0f);
    // Music and voice start once and must survive all four trips. The volumes on return follow the
    // switches, not what was heard before: the first case ends with music at 1.0, yet the second,
    // with music 0, comes back at 0.0.
    for (const Case& c : cases) {
        std::string where = "music " + std::to_string(c.music) + ", effects " + std::to_string(c.effects);
        music = c.music;
        effects = c.effects;
        app.applicationDidEnterBackground();
        EXPECT_TRUE(director.isPaused()) << where;
        EXPECT_TRUE(audio.effectsPaused()) << where;
        EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f) << where;
        EXPECT_EQ(audio.getEffectsVolume(), 0.0f) << where;
        EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << where << ": the music plays on, unheard";

        app.applicationWillEnterForeground();
        EXPECT_FALSE(director.isPaused()) << where;
        EXPECT_FALSE(audio.effectsPaused()) << where;
        EXPECT_TRUE(audio.isEffectPlaying(voice)) << where;
        EXPECT_EQ(audio.getBackgroundMusicVolume(), c.musicVolume) << where;
        EXPECT_EQ(audio.getEffectsVolume(), c.effectsVolume) << where;
    }
}

}  // namespace
}  // namespace game_test

// The way through the game, played by a script on the real player: the main menu, level
// selection, each level and back, a share from a level's settings panel, the language popup,
// and a restart on the same data folder. Checked on the trace and on the screenshots.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/temp_folder.h"
#include "player_output.h"
#include "player_process.h"
#include "scoped_variable.h"

namespace player {
namespace {

// The screen each level opens, by level number.
const char* const kLevelScreens[] = {"HairSalon", "Phase5", "MakeupView", "DressupView"};

// The device is a small 16:9 one, 288 x 512, the shape on which the screens stand as their
// tall-screen squash puts them, so that the run draws quickly. Positions are design units on
// the screen (y up). The menus squash their layer to 0.7 about
// the centre, so a button at layer height y shows at 512 + 0.7 (y − 512). The spa squashes its
// layer to 0.8 and its settings panel within it: the gear shows at (72, 978.6) and, unfolded,
// the share button four places to its right.
const char* const kWayThrough =
    "wait 2.5\n"
    "screenshot {}/main-en.png\n"
    "wait 1.7                # the menu takes no tap for 4.0 s\n"
    "tap 514 354.5           # play\n"
    "wait 0.7\n"
    "screenshot {}/levels.png\n"
    "tap 208 575.7           # level 1\n"
    "wait 1.2\n"
    "screenshot {}/level-1.png\n"
    "key back\n"
    "wait 0.7\n"
    "tap 562 575.7           # level 2\n"
    "wait 1.2\n"
    "screenshot {}/level-2.png\n"
    "tap 72 978.6            # the gear\n"
    "wait 1.2\n"
    "tap 354 978.6           # share\n"
    "wait 2.1                # a share holds the back key for 2 s\n"
    "key back\n"
    "wait 0.7\n"
    "tap 208 401.8           # level 3\n"
    "wait 1.2\n"
    "screenshot {}/level-3.png\n"
    "key back\n"
    "wait 0.7\n"
    "tap 562 401.8           # level 4\n"
    "wait 1.2\n"
    "screenshot {}/level-4.png\n"
    "key back\n"
    "wait 0.7\n"
    "tap 190 958.6           # the language button\n"
    "wait 0.5\n"
    "screenshot {}/popup.png\n"
    "tap 580 702.4           # Deutsch\n"
    "wait 1\n"
    "screenshot {}/main-de.png\n";

const char* const kRestart =
    "wait 2.5\n"
    "screenshot {}/restart.png\n";

class MenuRun : public ::testing::Test {
protected:
    PlayerRun play(const std::string& script, const std::string& trace) {
        std::vector<std::string> arguments = {"--headless", "--data", folder / "data", "--seed", "1",
                                              "--device-language", "en", "--frame", "288x512", "--trace", folder / trace,
                                              "--script", folder.write(trace + ".script", inFolder(script, folder.path()))};
#ifdef SHELLORA_ASSET_DIR
        arguments.insert(arguments.end(), {"--assets", SHELLORA_ASSET_DIR});
#endif
        return runPlayerBinary(arguments, folder.path());
    }

    tide::TempFolder folder;
    ScopedVariable pictures{"XDG_PICTURES_DIR", (folder / "pictures").c_str()};
};

TEST_F(MenuRun, WalksThroughEveryLevelSharesAPictureAndComesBackInGerman) {
    PlayerRun first = play(kWayThrough, "first.jsonl");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    std::vector<json> events = readTrace(folder / "first.jsonl");

    // The screens, each through the iris but the restart after the language choice.
    struct Screen {
        std::string name;
        double duration;  // 0: no transition
    };
    std::vector<Screen> expected = {{"Main_screen", 0}, {"LevelScreen", 0.5}};
    for (const char* level : kLevelScreens) expected.insert(expected.end(), {{level, 1.0}, {"LevelScreen", 0.5}});
    expected.push_back({"Main_screen", 0});
    std::vector<json> scenes = eventsNamed(events, "scene");
    ASSERT_EQ(scenes.size(), expected.size());
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        EXPECT_EQ(scenes[i]["name"], expected[i].name) << scenes[i];
        EXPECT_EQ(scenes[i].value("duration", 0.0), expected[i].duration) << scenes[i];
    }

    // Each level selection asks for the interstitial half a second after it is shown.
    std::vector<double> interstitials;
    for (const json& call : eventsNamed(events, "host")) {
        if (call["method"] == "showInterstitialAd") interstitials.push_back(call["t"].get<double>());
    }
    std::vector<double> levelSelections;
    for (const json& scene : scenes) {
        if (scene["name"] == "LevelScreen") levelSelections.push_back(scene["t"].get<double>());
    }
    ASSERT_EQ(interstitials.size(), levelSelections.size());
    for (std::size_t i = 0; i < interstitials.size(); ++i) {
        EXPECT_NEAR(interstitials[i] - levelSelections[i], 0.5, 1.0 / 60.0 + 1e-6) << "level selection " << i;
    }

    // The menu music, then level selection's each time it is shown, then the menu's again.
    std::vector<std::string> music;
    for (const json& event : eventsNamed(events, "music")) music.push_back(event["file"]);
    std::vector<std::string> expectedMusic = {"main screen.mp3"};
    expectedMusic.insert(expectedMusic.end(), levelSelections.size(), "level screen.mp3");
    expectedMusic.push_back("main screen.mp3");
    EXPECT_EQ(music, expectedMusic);

    // The share: the picture is written into the data folder, then handed to the host, which
    // copies it into the pictures folder and calls back.
    expectPictureWrittenThenShared(events, folder / "data/Image_Save.png");
    std::vector<std::string> shared = folder.list("pictures/Shellora");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(folder.read("pictures/Shellora/" + shared[0]), folder.read("data/Image_Save.png"));

    // The picture is the spa as the screen showed it, without the settings panel's gear and the
    // page arrow; its level card is the same.
    expectPictureOfTheScreenWithout(folder / "data/Image_Save.png", folder / "level-2.png",
                                    {{"the gear", {20, 13, 35, 33}}, {"the page arrow", {259, 417, 274, 437}}},
                                    {"the level's card", {112, 235, 172, 280}}, 4.0);

    // Restarted on the same data folder, the menu keeps the German title: the same frame as the
    // first run's English one at the same moment, but for the title.
    PlayerRun second = play(kRestart, "second.jsonl");
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    std::vector<std::string> titles;
    for (const json& texture : eventsNamed(readTrace(folder / "second.jsonl"), "texture")) {
        std::string file = texture["file"];
        if (file == "Title.png" || file == "German.png") titles.push_back(file);
    }
    EXPECT_EQ(titles, std::vector<std::string>{"German.png"});
    tide::Image english = decodePng(folder / "main-en.png");
    tide::Image german = decodePng(folder / "restart.png");
    const Box subtitle{75, 160, 214, 185}, below{0, 210, 288, 512};
    EXPECT_GT(meanDifference(english, german, subtitle), 10.0) << "the subtitle did not change";
    EXPECT_LT(meanDifference(english, german, below), 0.5) << "more than the title changed";
}

}  // namespace
}  // namespace player

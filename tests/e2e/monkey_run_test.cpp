// The monkey on the real player, built with the sanitizers, as CI runs it: three seeds of
// 20,000 events each, side by side. Each must end well (no sanitizer report, no leak, memory
// held, every event sent) and reach every screen; between them they must touch every button
// of the menus and the settings panel, every tool of the wardrobe and the tools of the other
// levels' first pages, with the arrows that lead to the rest. (The tools of the later pages
// are in the report; three runs of 20,000 events do not reach every one of them each time.)
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/temp_folder.h"
#include "platform/property_list.h"
#include "player_output.h"
#include "player_process.h"
#include "scoped_variable.h"

namespace player {
namespace {

constexpr int kSeeds[] = {1, 2, 3};
constexpr const char* kEvents = "20000";

// Every screen and panel of the game.
const std::set<std::string> kScreens = {"Main_screen", "LevelScreen", "LanguageSelection", "SettingPanel",
                                        "ParticleSetup", "HairSalon",   "Phase5",            "MakeupView",
                                        "DressupView"};

// What a child can press or pick up on each screen, by the image it shows: the menus' buttons,
// the popup's languages, the settings panel's buttons and each level's tools and page arrows.
const std::map<std::string, std::set<std::string>> kTools = {
    {"Main_screen", {"Mainscrn_play .png", "Mainscrn_multi.png", "Mainscrn_Sound_ON.png", "Mainscrn_mic _ON.png"}},
    {"LevelScreen", {"Level_1.png", "Level_2.png", "Level_3.png", "Level_4.png", "Setting_prev.png",
                     "Mainscrn_multi.png", "PopUp_Close.png", "Language_0.png", "Language_1.png", "Language_2.png",
                     "Language_3.png", "Language_4.png", "Language_5.png", "Language_6.png", "Language_7.png",
                     "Language_8.png", "Language_9.png", "Language_10.png"}},
    {"HairSalon", {"HV_Panel_ShampooBottle.png", "HV_Panel_Towel.png", "HV_Panel_Shower.png", "HV_Next_Button.png",
                   "HV_Prev_Button.png", "Setting_setting.png", "Setting_menu.png", "Setting_share.png",
                   "Setting_next.png"}},
    {"Phase5", {"Phase5_dirty_mask_brushPanal.png", "Phase5_showerPanal.png", "Phase5_towel_Panal.png",
                "phase5_next.png", "phase5_prev.png", "Setting_setting.png", "Setting_menu.png", "Setting_share.png",
                "Setting_prev.png", "Setting_next.png"}},
    {"MakeupView", {"MkUp_Tool_1.png", "MkUp_Tool_2.png", "MakeupView_next.png", "MakeupView_previous.png",
                    "up_arrow.png", "down_arrow.png", "Setting_setting.png", "Setting_menu.png", "Setting_share.png",
                    "Setting_prev.png", "Setting_next.png"}},
    {"DressupView", {"Tool_1.png", "Tool_2.png", "Tool_3.png", "Tool_4.png", "Tool_5.png", "Tool_6.png", "done.png",
                     "Background_button.png", "up_arrow.png", "down_arrow.png", "Setting_setting.png",
                     "Setting_menu.png", "Setting_share.png", "Setting_prev.png"}},
};

struct Report {
    std::set<std::string> screens;
    std::map<std::string, std::set<std::string>> touched;  // by screen
};

std::set<std::string> splitNames(const std::string& list) {
    std::set<std::string> names;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t comma = list.find(", ", start);
        if (comma == std::string::npos) comma = list.size();
        names.insert(list.substr(start, comma - start));
        start = comma + 2;
    }
    return names;
}

// The screen named after `prefix` and the names after the first ": " on the line.
bool readLine(const std::string& line, const std::string& prefix, std::string& screen, std::set<std::string>& names) {
    if (!line.starts_with(prefix)) return false;
    std::size_t end = line.find_first_of(" :", prefix.size());
    std::size_t colon = line.find(": ", prefix.size());
    if (end == std::string::npos || colon == std::string::npos) return false;
    screen = line.substr(prefix.size(), end - prefix.size());
    names = splitNames(line.substr(colon + 2));
    return true;
}

Report readReport(const std::string& text) {
    Report report;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::string screen;
        std::set<std::string> names;
        if (readLine(line, "monkey: tools reached on ", screen, names)) {
            report.touched[screen] = names;
        } else if (line.starts_with("monkey: screens and panels reached")) {
            report.screens = splitNames(line.substr(line.find("): ") + 3));
        }
    }
    return report;
}

// The player's arguments for the monkey on `seed`, with its data folder in `folder`.
std::vector<std::string> monkeyArguments(int seed, const tide::TempFolder& folder, const char* events = kEvents) {
    std::vector<std::string> arguments = {"--headless", "--monkey", std::to_string(seed), "--events", events,
                                          "--frame", "36x64", "--device-language", "en", "--data", folder / "data"};
#ifdef SHELLORA_ASSET_DIR
    arguments.insert(arguments.end(), {"--assets", SHELLORA_ASSET_DIR});
#endif
    return arguments;
}

TEST(MonkeyRun, ThreeSeedsPlayEveryScreenAndBetweenThemTouchEveryButtonAndTheLevelsTools) {
    // The monkey's shares go under its data folder, never into the pictures folder; llvmpipe
    // draws the tiny frame fastest on the calling thread alone. AddressSanitizer keeps freed memory aside, 256 MB
    // of it by default, which would look like growth to the memory check for most of a run;
    // 32 MB fill in its first tenth and still catch a use after free.
    tide::TempFolder pictures;
    ScopedVariable picturesFolder("XDG_PICTURES_DIR", pictures.path().c_str());
    ScopedVariable drawingThreads("LP_NUM_THREADS", "0");
    ScopedVariable addressOptions("ASAN_OPTIONS", "detect_leaks=1:quarantine_size_mb=32");
    ScopedVariable leakOptions("LSAN_OPTIONS", "suppressions=" SHELLORA_LEAK_SUPPRESSIONS ":print_suppressions=0");
    tide::TempFolder folders[std::size(kSeeds)];
    pid_t players[std::size(kSeeds)];
    for (std::size_t i = 0; i < std::size(kSeeds); ++i) {
        players[i] = startPlayerBinary(monkeyArguments(kSeeds[i], folders[i]), folders[i].path());
    }

    std::map<std::string, std::set<std::string>> touched;
    for (std::size_t i = 0; i < std::size(kSeeds); ++i) {
        PlayerRun run = waitForPlayer(players[i], folders[i].path());
        SCOPED_TRACE("seed " + std::to_string(kSeeds[i]) + "\n" + run.output);
        const std::string& errors = run.errors;
        EXPECT_EQ(run.exitCode, 0) << errors.substr(errors.size() > 20000 ? errors.size() - 20000 : 0);
        for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error"}) {
            EXPECT_EQ(errors.find(report), std::string::npos) << report;
        }
        Report report = readReport(run.output);
        for (const std::string& screen : kScreens) EXPECT_TRUE(report.screens.count(screen)) << screen;
        EXPECT_FALSE(folders[i].list("data/shared").empty()) << "the pictures it shared";
        for (const auto& [screen, names] : report.touched) touched[screen].insert(names.begin(), names.end());
    }
    for (const auto& [screen, names] : kTools) {
        for (const std::string& name : names) EXPECT_TRUE(touched[screen].count(name)) << name << " on " << screen;
    }
    EXPECT_EQ(pictures.list(), std::vector<std::string>{});
}

// The touches, keys, trips and callbacks of a trace, and the scenes they led to.
std::vector<json> inputAndScenes(const std::vector<json>& events) {
    std::vector<json> kept;
    for (const json& event : events) {
        for (const char* name : {"touch", "key", "background", "foreground", "host-callback", "scene"}) {
            if (event["ev"] == name) kept.push_back(event);
        }
    }
    return kept;
}

TEST(MonkeyRun, TheSameSeedPlaysTheSameRunAgain) {
    tide::TempFolder first, second, pictures;
    ScopedVariable picturesFolder("XDG_PICTURES_DIR", pictures.path().c_str());
    std::vector<json> traces[2];
    std::string reports[2];
    for (int i = 0; i < 2; ++i) {
        tide::TempFolder& folder = i == 0 ? first : second;
        std::vector<std::string> arguments = monkeyArguments(4, folder, "400");
        arguments.insert(arguments.end(), {"--trace", folder / "trace.jsonl"});
        PlayerRun run = runPlayerBinary(arguments, folder.path());
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        traces[i] = inputAndScenes(readTrace(folder / "trace.jsonl"));
        reports[i] = run.output.substr(0, run.output.find("monkey: resident memory"));
    }
    EXPECT_GT(eventsNamed(traces[0], "scene").size(), 1u) << "the monkey got past the main menu";
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_EQ(reports[0], reports[1]);
}

// Without --data the monkey plays on a fresh folder of its own, so what the user played before
// (a language chosen, a view scaled) changes nothing: a seed plays the same stream run after
// run, and the user's settings and pictures are left as they were.
TEST(MonkeyRun, WithoutADataFolderASeedPlaysTheSameOnAFreshFolderWhateverTheUserPlayed) {
    tide::TempFolder user;
    std::string usedSettings = tide::writePropertyList(
        tide::ValueMap{{"IsLocalAppLanguage", true}, {"MyMultiLanguageID", 29}, {"Scale_Ratio", 0.9}});
    user.write("data-home/shellora/settings.plist", usedSettings);
    user.write("tmp/.keep", "");
    ScopedVariable dataHome("XDG_DATA_HOME", (user / "data-home").c_str());
    ScopedVariable pictures("XDG_PICTURES_DIR", (user / "pictures").c_str());
    ScopedVariable temporary("TMPDIR", (user / "tmp").c_str());
    std::vector<json> traces[2];
    for (int i = 0; i < 2; ++i) {
        tide::TempFolder folder;
        std::vector<std::string> arguments = {"--headless", "--monkey", "4", "--events", "400", "--frame", "48x64",
                                              "--device-language", "en", "--trace", folder / "trace.jsonl"};
#ifdef SHELLORA_ASSET_DIR
        arguments.insert(arguments.end(), {"--assets", SHELLORA_ASSET_DIR});
#endif
        PlayerRun run = runPlayerBinary(arguments, folder.path());
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_NE(run.errors.find("monkey: plays on a fresh data folder " + user / "tmp/shellora-monkey-"),
                  std::string::npos)
            << run.errors;
        std::vector<json> events = readTrace(folder / "trace.jsonl");
        bool korean = false;
        for (const json& texture : eventsNamed(events, "texture")) korean = korean || texture["file"] == "Korean.png";
        EXPECT_FALSE(korean) << "the user's language choice was taken";
        traces[i] = inputAndScenes(events);
    }
    EXPECT_GT(eventsNamed(traces[0], "scene").size(), 1u) << "the monkey got past the main menu";
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_EQ(user.read("data-home/shellora/settings.plist"), usedSettings);
    EXPECT_EQ(user.list("data-home/shellora"), std::vector<std::string>{"settings.plist"});
    EXPECT_EQ(user.list("tmp"), std::vector<std::string>{".keep"}) << "a run that passes takes its folder away";
    EXPECT_FALSE(std::filesystem::exists(user / "pictures"));
}

}  // namespace
}  // namespace player

// The game's start-up seen from outside: headless runs of the player, read back from the
// trace and the data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/temp_folder.h"
#include "platform/property_list.h"
#include "player_output.h"
#include "player_process.h"

namespace player {
namespace {

// Reads the trace file afresh on each call, so call it only once the run has ended.
std::vector<json> traceEvents(const std::string& path, const std::string& name) {
    return eventsNamed(readTrace(path), name);
}

// Runs the player with its data, trace and script all inside `folder`. Settings a test wants in
// place must be written under `data` before this call, and the caller reads the results from the
// same folder afterwards. The seed is fixed so that runs repeat.
PlayerRun playHeadless(const tide::TempFolder& folder, const std::string& language, const std::string& script) {
    std::vector<std::string> arguments = {"--headless",        "--data",  folder / "data",
                                          "--device-language", language,  "--seed",
                                          "1",                 "--trace", folder / "trace.jsonl",
                                          "--script",          folder.write("script.txt", script)};
#ifdef SHELLORA_ASSET_DIR
    arguments.insert(arguments.end(), {"--assets", SHELLORA_ASSET_DIR});
#endif
    return runPlayerBinary(arguments, folder.path());
}

// Each language gets a folder of its own, so no settings carry over from the case before and the
// stored values are the ones this run wrote.
TEST(StartupRun, TellsTheHostTheDeviceLanguageAndWritesTheAdvertisingDefaults) {
    struct Case {
        const char* device;
        const char* index;
        const char* title;
    };
    // Two of the three cases share Title.png but differ in index, 13 and 38, so the number told to
    // the host and the picture loaded are checked apart.
    const Case cases[] = {{"fr", "19", "French.png"}, {"hr", "13", "Title.png"}, {"pt", "38", "Title.png"}};
    for (const Case& c : cases) {
        tide::TempFolder folder;
        PlayerRun run = playHeadless(folder, c.device, "wait 0.1\n");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        std::string trace = folder / "trace.jsonl";
        // For "fr" this is call_multilang(19). The whole list of host calls is compared, so an
        // extra call fails as well.
        std::string told = std::string("call_multilang(") + c.index + ")";
        EXPECT_EQ(hostCalls(readTrace(trace)), std::vector<std::string>{told}) << c.device;

        std::vector<json> scenes = traceEvents(trace, "scene");
        ASSERT_EQ(scenes.size(), 1u) << c.device;
        EXPECT_EQ(scenes[0]["t"], 0);
        bool titleLoaded = false;
        for (const json& texture : traceEvents(trace, "texture")) titleLoaded |= texture["file"] == c.title;
        EXPECT_TRUE(titleLoaded) << c.device << ": no " << c.title;

        tide::ValueMap stored = tide::valueMapFromPropertyList(folder.read("data/settings.plist"), "settings.plist");
        // The count catches a fifth key that the checks by name below would miss.
        EXPECT_EQ(stored.size(), 4u) << folder.read("data/settings.plist");
        EXPECT_EQ(tide::valueForKey(stored, "AdScaleRatio").asFloat(), 1.0f);
        EXPECT_EQ(tide::valueForKey(stored, "Scale_Ratio").asFloat(), 1.0f);
        EXPECT_TRUE(tide::valueForKey(stored, "Ad_Gravity_Bottom").asBool());
        EXPECT_EQ(tide::valueForKey(stored, "isSmallAdLoaded"), tide::Value(false));
    }
}

TEST(StartupRun, StoredLanguageChoiceWinsOverTheDevice) {
    tide::TempFolder folder;
    // Stored before the player starts. The device says "fr", which alone gives 19, so 29 shows
    // which source won.
    folder.write("data/settings.plist",
                 tide::writePropertyList(tide::ValueMap{{"IsLocalAppLanguage", true}, {"MyMultiLanguageID", 29}}));
    PlayerRun run = playHeadless(folder, "fr", "wait 0.1\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(hostCalls(readTrace(folder / "trace.jsonl")), std::vector<std::string>{"call_multilang(29)"});
}

TEST(StartupRun, HostCallbacksFromTheScriptReachTheGame) {
    tide::TempFolder folder;
    // `/` binds tighter than `+`, so the newline that ends the last host command is part of the
    // path built from "obb\n".
    PlayerRun run = playHeadless(folder, "de",
                                 "host ScaleMyView 89\n"  // before the first frame: no scene yet
                                 "wait 0.5\n"
                                 "host ScaleMyView 89\n"
                                 "host chartBoostFailed\n"
                                 "host getMountFilePath " + folder / "obb\n" +
                                 "wait 0.1\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::string trace = folder / "trace.jsonl";
    // ScaleMyView is sent twice, yet each of these calls is expected just once.
    EXPECT_EQ(hostCalls(readTrace(trace)),
              (std::vector<std::string>{"call_multilang(10)", "taskbarRemoveCallback()", "showInterstitialAd()"}));

    tide::ValueMap stored = tide::valueMapFromPropertyList(folder.read("data/settings.plist"), "settings.plist");
    // A fresh start stores 1.0 here, so 0.9 can only come from the script's callbacks.
    EXPECT_FLOAT_EQ(tide::valueForKey(stored, "Scale_Ratio").asFloat(), 0.9f);
    EXPECT_TRUE(tide::valueForKey(stored, "isObbLoaded").asBool());
    bool mounted = false;
    for (const json& line : traceEvents(trace, "log")) {
        mounted |= line["text"] == "getMountFilePath : " + folder / "obb";
    }
    EXPECT_TRUE(mounted);
}

}  // namespace
}  // namespace player

// What the game keeps on the device, on the real player: the language chosen in the popup
// outlives a kill at any moment; a write that fails (a shared picture, a language choice) is
// logged, never handed to the host, shows the player nothing and makes the run exit with 1,
// naming the file; the host's flood of callbacks makes one write a frame; and what a kill left
// half-written goes at the next start.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/temp_folder.h"
#include "platform/property_list.h"
#include "player_output.h"
#include "player_process.h"
#include "scoped_variable.h"

namespace player {
namespace {

namespace fs = std::filesystem;

struct Language {
    const char* button;  // the tap on its button in the popup
    int id;              // as the host is told it
    const char* title;   // the main menu's title in it
};

const Language kEnglish{"tap 380 352.4", 13, "Title.png"};
const Language kGerman{"tap 580 702.4", 10, "German.png"};
const Language kFrench{"tap 380 702.4", 19, "French.png"};

// From the main menu to level selection, its popup and a choice, after which the main menu
// restarts in it.
std::string choosing(const Language& language) {
    return std::string("wait 4.2\n"
                       "tap 514 354.5   # play\n"
                       "wait 2.5\n"
                       "tap 190 958.6   # the language button\n"
                       "wait 0.5\n") +
           language.button + "\nwait 1\n";
}

class SavedFilesRun : public ::testing::Test {
protected:
    std::vector<std::string> arguments(const std::string& name, const std::string& script,
                                       const std::string& data = "data") {
        std::vector<std::string> words = {"--headless", "--data", folder / data, "--seed", "1",
                                          "--device-language", "en", "--frame", "36x64",
                                          "--trace", folder / (name + ".jsonl"),
                                          "--script", folder.write(name + ".txt", script)};
#ifdef SHELLORA_ASSET_DIR
        words.insert(words.end(), {"--assets", SHELLORA_ASSET_DIR});
#endif
        return words;
    }

    // The title the main menu shows on a fresh start on the data folder.
    std::string titleOnStart(const std::string& data = "data") { return languageOnStart(data).title; }

    // The language a start on the data folder shows, as its title and as the host is told it.
    struct Shown {
        std::string title = "no title";
        std::string told = "nothing told";
    };
    Shown languageOnStart(const std::string& data) {
        PlayerRun run = runPlayerBinary(arguments("start", "wait 0.5\n", data), folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        std::vector<json> events = readTrace(folder / "start.jsonl");
        Shown shown;
        for (const json& event : eventsNamed(events, "texture")) {
            std::string file = event["file"];
            for (const Language* language : {&kEnglish, &kGerman, &kFrench}) {
                if (file == language->title && shown.title == "no title") shown.title = file;
            }
        }
        for (const std::string& call : hostCalls(events)) {
            if (call.starts_with("call_multilang")) shown.told = call;
        }
        return shown;
    }

    // Whether the run of `name` stored the choice of `language`: the host is told of it in the
    // frame of the choice, whose settings are written at its end.
    bool stored(const std::string& name, const Language& language) {
        std::string call = "call_multilang(" + std::to_string(language.id) + ")";
        bool told = false;
        for (const json& event : readTrace(folder / (name + ".jsonl"))) {
            told = told || (event["ev"] == "host" && hostCalls(std::vector<json>{event}).front() == call);
            if (told && event["ev"] == "saved" && event["file"].get<std::string>().ends_with("settings.plist")) {
                return true;
            }
        }
        return false;
    }

    tide::TempFolder folder;
    ScopedVariable drawingThreads{"LP_NUM_THREADS", "0"};
};

// Each round chooses the other language and is killed at a random moment of its run, before,
// during or after the choice is stored; the next start shows the last choice stored.
TEST_F(SavedFilesRun, AfterAKillAtAnyMomentTheNextStartShowsTheLastLanguageChosen) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    // A run to its end: the choice stands, and tells how long a whole run takes here.
    auto started = std::chrono::steady_clock::now();
    PlayerRun first = runPlayerBinary(arguments("round-0", choosing(kGerman)), folder.path());
    auto whole = std::chrono::steady_clock::now() - started;
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(titleOnStart(), kGerman.title);

    const Language* shown = &kGerman;
    int storedRounds = 0, changed = 0;
    // The choice comes late in a run, after the start and the way to the popup.
    long long wholeMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(whole).count();
    std::uniform_int_distribution<long long> killAt(wholeMicroseconds / 2, wholeMicroseconds);
    for (int round = 1; round <= 6; ++round) {
        const Language& chosen = shown == &kGerman ? kFrench : kGerman;
        std::string name = "round-" + std::to_string(round);
        pid_t player = startPlayerBinary(arguments(name, choosing(chosen)), folder.path());
        ASSERT_GT(player, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(killAt(random)));
        ::kill(player, SIGKILL);
        waitForPlayer(player, folder.path());

        std::string title = titleOnStart();
        SCOPED_TRACE(name);
        if (stored(name, chosen)) {
            ++storedRounds;
            EXPECT_EQ(title, chosen.title) << "the choice was stored";
        } else {
            // Killed before the trace told of it: stored or not, the one or the other, never lost.
            EXPECT_TRUE(title == chosen.title || title == shown->title) << title;
        }
        changed += title == chosen.title;
        shown = title == chosen.title ? &chosen : shown;
    }
    std::printf("language kills: 6 rounds, %d killed after the choice was stored, %d with the new language shown\n",
                storedRounds, changed);
}

// The first choice of a language, from a fresh data folder, killed at each of the run's file
// writes in turn, just before the write replaces its file (the tracer sends the kill on the
// write's rename): the next start shows the device's language or the choice, whole. A flag
// stored without its index made every later start tell the host "0" and never ask the device
// again.
TEST_F(SavedFilesRun, AKillAtEveryWriteOfAFirstChoiceLeavesTheDeviceLanguageOrTheChoice) {
    const std::vector<std::string> tracer = {"strace", "-f", "-o", "/dev/null"};
    // The leak check at the end of a sanitizer build's run cannot work under a tracer.
    ScopedVariable noLeakCheck("ASAN_OPTIONS", "detect_leaks=0");
    PlayerRun traced = runPlayerBinary({"--version"}, folder.path(), tracer);
    ASSERT_EQ(traced.exitCode, 0) << "strace must be able to trace the player (scripts/setup-deps installs it): "
                                  << traced.errors;

    PlayerRun whole = runPlayerBinary(arguments("whole", choosing(kFrench), "data-whole"), folder.path());
    ASSERT_EQ(whole.exitCode, 0) << whole.errors;
    std::size_t writes = 0;
    for (const json& saved : eventsNamed(readTrace(folder / "whole.jsonl"), "saved")) {
        writes += saved["file"].get<std::string>().ends_with("settings.plist");
    }
    ASSERT_GE(writes, 2u) << "start-up's writes and the choice's";

    for (std::size_t write = 1; write <= writes; ++write) {
        std::string name = "killed-at-" + std::to_string(write);
        SCOPED_TRACE(name);
        std::vector<std::string> killer = tracer;
        killer.push_back("-e");
        killer.push_back("inject=rename:signal=KILL:when=" + std::to_string(write));
        PlayerRun killed = runPlayerBinary(arguments(name, choosing(kFrench), name), folder.path(), killer);
        ASSERT_EQ(killed.exitCode, -1) << "killed at its write " << write << ": " << killed.errors;

        Shown shown = languageOnStart(name);
        bool device = shown.title == kEnglish.title && shown.told == "call_multilang(13)";
        bool chosen = shown.title == kFrench.title && shown.told == "call_multilang(19)";
        EXPECT_TRUE(device || chosen) << shown.title << ", " << shown.told;
    }
}

// The spa's settings panel shares a picture of the level; here its name in the data folder is
// taken by a folder, so the picture cannot be renamed into place.
TEST_F(SavedFilesRun, APictureThatCannotBeWrittenIsLoggedAndNotHandedToTheHost) {
    fs::create_directories(fs::path(folder / "data") / "Image_Save.png" / "in the way");
    const char* share =
        "wait 4.2\n"
        "tap 514 354.5   # play\n"
        "wait 2.5\n"
        "tap 562 575.7   # level 2, the spa\n"
        "wait 4.6\n"
        "tap 72 978.6    # the gear\n"
        "wait 1.2\n"
        "tap 354 978.6   # share\n"
        "wait 2.1\n";
    ScopedVariable pictures("XDG_PICTURES_DIR", (folder / "pictures").c_str());
    PlayerRun run = runPlayerBinary(arguments("share", share), folder.path());
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("shellora: could not write \"" + folder / "data/Image_Save.png\""), std::string::npos)
        << run.errors;
    std::vector<json> events = readTrace(folder / "share.jsonl");

    bool named = false;
    for (const json& line : eventsNamed(events, "log")) {
        std::string text = line["text"];
        named |= line["level"] == "error" && text.find("Image_Save.png") != std::string::npos;
    }
    EXPECT_TRUE(named) << run.errors;
    for (const std::string& call : hostCalls(events)) EXPECT_FALSE(call.starts_with("SaveImageAndroidJNI")) << call;
    for (const auto& entry : fs::directory_iterator(folder / "data")) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path() << " left behind";
    }
    EXPECT_TRUE(fs::is_directory(fs::path(folder / "data") / "Image_Save.png" / "in the way"));
}

// The data folder is a file: nothing can be stored. The choice is made and shown all the same,
// nothing tells the player, and the run names the file it could not write.
TEST_F(SavedFilesRun, AChoiceThatCannotBeStoredIsShownAndTheRunSaysItWasNotStored) {
    std::string data = folder.write("data", "a file where the data folder goes");
    PlayerRun run = runPlayerBinary(arguments("choice", choosing(kGerman)), folder.path());
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("shellora: could not write \"" + data + "/settings.plist\""), std::string::npos)
        << run.errors;
    std::vector<json> events = readTrace(folder / "choice.jsonl");
    std::vector<std::string> scenes = sceneNames(events);
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(scenes.back(), "Main_screen") << "the main menu restarts in the language chosen";
    std::vector<json> textures = eventsNamed(events, "texture");
    EXPECT_TRUE(std::any_of(textures.begin(), textures.end(), [](const json& t) { return t["file"] == kGerman.title; }));
    EXPECT_TRUE(eventsNamed(events, "saved").empty());
    EXPECT_EQ(folder.read("data"), "a file where the data folder goes");
}

// The host reports its video advertisements as often as it likes: each report is stored, and
// all those of a frame are written together at its end.
TEST_F(SavedFilesRun, TheHostsCallbacksOfAFrameMakeOneWrite) {
    std::string flood = "wait 0.5\n";
    for (int i = 0; i < 500; ++i) flood += "host isAdColonyAdAvailable\nhost AdColonyVideoShown\n";
    flood += "host isAdColonyAdAvailable\nwait 0.5\n";
    PlayerRun run = runPlayerBinary(arguments("flood", flood), folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::vector<json> events = readTrace(folder / "flood.jsonl");
    int callbacks = 0, writesAfter = 0;
    for (const json& event : events) {
        callbacks += event["ev"] == "host-callback";
        writesAfter += callbacks > 0 && event["ev"] == "saved";
    }
    EXPECT_EQ(callbacks, 1001);
    EXPECT_EQ(writesAfter, 1);
    tide::ValueMap stored = tide::valueMapFromPropertyList(folder.read("data/settings.plist"), "settings.plist");
    EXPECT_TRUE(tide::valueForKey(stored, "isAdColonyAdAvailable").asBool()) << "the last report";
}

// A kill between the write of a temporary and its rename leaves it behind; the next start
// removes those that no write running now can own, in the data folder and in the pictures.
TEST_F(SavedFilesRun, WhatAKillLeftHalfWrittenGoesAtTheNextStart) {
    auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    const std::string leftovers[] = {"data/settings.plist.tmp-Ab12Cd", "data/Image_Save.png.tmp-x9Y8z7",
                                     "pictures/Shellora/Shellora 2026-12-23 14.20.05.png.tmp-QwErTy"};
    for (const std::string& name : leftovers) fs::last_write_time(folder.write(name, "cut short"), old);
    folder.write("pictures/Shellora/Shellora 2026-12-23 14.20.05.png", "a shared picture");
    ScopedVariable pictures("XDG_PICTURES_DIR", (folder / "pictures").c_str());
    PlayerRun run = runPlayerBinary(arguments("start", "wait 0.1\n"), folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(folder / name)) << name;
    EXPECT_EQ(folder.list("pictures/Shellora"), std::vector<std::string>{"Shellora 2026-12-23 14.20.05.png"});
    EXPECT_EQ(folder.list("data"), std::vector<std::string>{"settings.plist"});
}

}  // namespace
}  // namespace player

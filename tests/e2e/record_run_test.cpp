// --record: what a run plays becomes a script that plays back to the same trace.
#include <gtest/gtest.h>

#include <regex>

#include "engine/temp_folder.h"
#include "input_recorder.h"
#include "odd_host_arguments.h"
#include "player_output.h"
#include "player_process.h"
#include "scoped_variable.h"
#include "script.h"

namespace player {
namespace {

// Every odd text the host may send, and the texts a file name may hold, read back as they were.
TEST(ScriptText, EveryTextReadsBackAsItWas) {
    std::vector<std::string> texts = oddHostArguments(300);
    texts.insert(texts.end(), {"plain", "two  words", "a#b", "a #b", "#a", "\"q\"", "x\"", "back\\slash", " lead",
                               "trail ", "\t", "\r", "Sirène 🧜"});
    for (const std::string& text : texts) {
        std::string written = scriptText(text);
        ScriptLineResult line = parseScriptLine("host ScaleMyView " + written + " # and a comment");
        ASSERT_TRUE(line.command) << written << ": " << line.error;
        EXPECT_EQ(line.command->argument, text) << written;
        for (char c : written) EXPECT_TRUE(c >= 0x20 || c < 0) << "a control character in " << written;
    }
}

TEST(ScriptText, CoordinatesReadBackAsTheSameFloat) {
    for (float value : {0.0f, 384.0f, -12.5f, 0.1f, 123.456787f, 767.99994f, 1.0f / 3.0f, 99999.99f}) {
        std::string text = coordinateText(value);
        ScriptLineResult line = parseScriptLine("tap " + text + " 0");
        ASSERT_TRUE(line.command) << text;
        EXPECT_EQ(line.command->at.x, value) << text;
    }
}

// The trace with what differs from run to run made the same: the folders' paths, each given
// with what stands for it, and the time stamps of the shared pictures' names.
std::string comparable(std::string trace, const std::vector<std::pair<std::string, std::string>>& folders) {
    for (const auto& [folder, name] : folders) {
        for (std::size_t at; (at = trace.find(folder)) != std::string::npos;) trace.replace(at, folder.size(), name);
    }
    static const std::regex stamp("Shellora [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}\\.[0-9]{2}\\.[0-9]{2}( [0-9]+)?");
    return std::regex_replace(trace, stamp, "Shellora TIME");
}

std::vector<std::string> baseArguments(const tide::TempFolder& folder, const std::string& name) {
    std::vector<std::string> arguments = {"--headless", "--frame", "48x64", "--device-language", "en",
                                          "--data", folder / (name + "-data"), "--trace",
                                          folder / (name + ".jsonl")};
#ifdef SHELLORA_ASSET_DIR
    arguments.insert(arguments.end(), {"--assets", SHELLORA_ASSET_DIR});
#endif
    return arguments;
}

// A run played with `input` and recorded, then the recording played as a script on a fresh
// data folder: the two traces are the same, event for event and time for time. The monkey
// shares into its data folder, a script into the pictures folder: `picturesFolder`.
void expectTheRecordingReplaysTheRun(const std::vector<std::string>& input, const std::string& seed,
                                     const std::string& picturesFolder = "") {
    tide::TempFolder folder;
    ScopedVariable drawingThreads("LP_NUM_THREADS", "0");
    std::vector<std::string> played = baseArguments(folder, "played");
    played.insert(played.end(), input.begin(), input.end());
    played.insert(played.end(), {"--seed", seed, "--record", folder / "recorded.txt"});
    PlayerRun first = runPlayerBinary(played, folder.path());
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    std::string recorded = folder.read("recorded.txt");
    ASSERT_NE(recorded.find("--seed " + seed + " --frame 48x64 --device-language en"), std::string::npos)
        << recorded.substr(0, 400);

    std::vector<std::string> replayed = baseArguments(folder, "replayed");
    replayed.insert(replayed.end(), {"--script", folder / "recorded.txt", "--seed", seed});
    PlayerRun second = runPlayerBinary(replayed, folder.path());
    ASSERT_EQ(second.exitCode, 0) << second.errors;

    std::string original = comparable(folder.read("played.jsonl"), {{folder / "played-data", "DATA"}});
    std::vector<std::pair<std::string, std::string>> replayFolders = {{folder / "replayed-data", "DATA"}};
    if (!picturesFolder.empty()) replayFolders.emplace_back(picturesFolder + "/Shellora", "DATA/shared");
    std::string again = comparable(folder.read("replayed.jsonl"), replayFolders);
    ASSERT_GT(eventsNamed(readTrace(folder / "played.jsonl"), "touch").size(), 10u);
    if (original == again) return;
    std::istringstream a(original), b(again);
    std::string lineA, lineB;
    for (int line = 1; std::getline(a, lineA) && std::getline(b, lineB); ++line) {
        ASSERT_EQ(lineA, lineB) << "trace line " << line;
    }
    FAIL() << "one trace is longer: " << original.size() << " against " << again.size() << " bytes";
}

TEST(RecordRun, ARecordedMonkeyRunReplaysToTheSameTrace) {
    tide::TempFolder pictures;
    ScopedVariable picturesFolder("XDG_PICTURES_DIR", pictures.path().c_str());
    expectTheRecordingReplaysTheRun({"--monkey", "11", "--events", "600"}, "11", pictures.path());
}

TEST(RecordRun, ARecordedScriptReplaysToTheSameTrace) {
    tide::TempFolder folder;
    std::string script = folder.write("script.txt",
                                      "wait 4.5\n"
                                      "tap 514 287\n"           // play
                                      "wait 2\n"
                                      "down 200 600\nmove 210 610\nup 210 610\n"
                                      "drag 100 100 600 900 0.5 7\n"
                                      "host ScaleMyView \"8\\x009\\n\"\n"
                                      "background\nwait 0.3\nhost saveShareCallback\nforeground\n"
                                      "tap 384 512\ntap 384 512\n"
                                      "key back\nwait 1.25\n");
    expectTheRecordingReplaysTheRun({"--script", script}, "3");
}

}  // namespace
}  // namespace player

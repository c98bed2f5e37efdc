// Whole runs of `shellora --headless --script`, checked from outside through the trace, the
// screenshots and the exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/temp_folder.h"
#include "player_output.h"
#include "player_process.h"

namespace player {
namespace {

std::vector<std::string> baseArguments(const tide::TempFolder& folder) {
    std::vector<std::string> arguments = {"--headless", "--data", folder / "data", "--seed", "7",
                                          "--device-language", "de"};
#ifdef SHELLORA_ASSET_DIR
    // This pair has to stay last: the test of the oversized title overwrites arguments.back() to
    // put its own asset folder in place of this one.
    arguments.insert(arguments.end(), {"--assets", SHELLORA_ASSET_DIR});
#endif
    return arguments;
}

// Runs the player on a script text that has its "{}" filled in already. Script and trace both lie
// in the given folder, so the caller finds the events in trace.jsonl there and needs a fresh
// folder for each run. The extra arguments go behind all the others.
PlayerRun playScript(const tide::TempFolder& folder, const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments = baseArguments(folder);
    arguments.insert(arguments.end(),
                     {"--script", folder.write("script.txt", script), "--trace", folder / "trace.jsonl"});
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return runPlayerBinary(arguments, folder.path());
}

// Counts the colours by packing red, green and blue into one number, so 255, 128, 0 becomes
// 0xFF8000. Alpha is left out: pixels that differ in nothing else count once. An image without
// pixels gives 0.
std::size_t distinctColours(const tide::Image& image) {
    std::set<uint32_t> colours;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        colours.insert(uint32_t{image.rgba[i]} << 16 | uint32_t{image.rgba[i + 1]} << 8 | image.rgba[i + 2]);
    }
    return colours.size();
}

// Screenshots are named by full path: the player takes relative names from where it starts,
// which for a test is wherever the test runs.
const char* kPlay =
    "# a short play through the first screen\n"
    "screenshot {}/first.png\n"
    "wait 0.5\n"
    "tap 384 512\n"
    "wait 0.5\n"
    "drag 100 100 600 900 0.5 5   # five moves\n"
    "key back\n"
    "background\n"
    "wait 0.25\n"
    "foreground\n"
    "host saveShareCallback\n"
    "wait 1\n"
    "screenshot \"{}/last shot #2.png\"\n";

// Time passes in frames of a sixtieth of a second, and the trace rounds it to six decimals. The
// tap goes down at 0.5 and up one frame later, at 31/60 = 0.516667. Half a second on, the drag
// starts at 61/60 = 1.016667.
TEST(HeadlessRun, TracesTheInputAtItsSimulatedTimesAndSavesScreenshotsOfTheFrame) {
    tide::TempFolder folder;
    PlayerRun run = playScript(folder, inFolder(kPlay, folder.path()), {"--frame", "600x800"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::vector<json> events = readTrace(folder / "trace.jsonl");

    std::vector<json> scenes = eventsNamed(events, "scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.front()["t"], 0);
    EXPECT_NE(scenes.front()["name"].get<std::string>(), "");

    struct Touch {
        double t;
        const char* phase;
        float x, y;
    };
    // The drag's 0.5 s and five moves give a step each 0.1 s, of 500 / 5 = 100 across and 800 / 5
    // = 160 up. The finger lifts at the time of the last move, not a frame later.
    const Touch expected[] = {
        {0.5, "down", 384, 512},       {0.516667, "up", 384, 512},    {1.016667, "down", 100, 100},
        {1.116667, "move", 200, 260},  {1.216667, "move", 300, 420},  {1.316667, "move", 400, 580},
        {1.416667, "move", 500, 740},  {1.516667, "move", 600, 900},  {1.516667, "up", 600, 900},
    };
    std::vector<json> touches = eventsNamed(events, "touch");
    // Stops here on a different count, since the loop below indexes both lists with the same i.
    ASSERT_EQ(touches.size(), std::size(expected));
    for (std::size_t i = 0; i < touches.size(); ++i) {
        EXPECT_DOUBLE_EQ(touches[i]["t"].get<double>(), expected[i].t) << touches[i];
        EXPECT_EQ(touches[i]["phase"], expected[i].phase) << touches[i];
        EXPECT_FLOAT_EQ(touches[i]["x"].get<float>(), expected[i].x) << touches[i];
        EXPECT_FLOAT_EQ(touches[i]["y"].get<float>(), expected[i].y) << touches[i];
    }

    // The time of the first event of that name. A missing event gives -1, which matches no
    // expected time, so the check fails instead of reading the front of an empty list.
    auto at = [&](const std::string& name) {
        std::vector<json> found = eventsNamed(events, name);
        return found.empty() ? -1.0 : found.front()["t"].get<double>();
    };
    // Key and background take no time of their own and share the moment the drag ended. The wait
    // of 0.25 then puts foreground at 1.766667.
    EXPECT_DOUBLE_EQ(at("key"), 1.516667);
    EXPECT_DOUBLE_EQ(at("background"), 1.516667);
    EXPECT_DOUBLE_EQ(at("foreground"), 1.766667);
    ASSERT_EQ(eventsNamed(events, "host-callback").size(), 1u);
    EXPECT_EQ(eventsNamed(events, "host-callback")[0]["name"], "saveShareCallback");

    // The game's own files go to the data folder; what else is saved is the screenshots.
    std::vector<std::string> saved;
    for (const json& event : eventsNamed(events, "saved")) {
        // rfind from position 0 can match only at the start, so this asks whether the path begins
        // with the data folder. The slash at the end keeps a neighbour whose name merely starts
        // with "data" in the list.
        if (event["path"].get<std::string>().rfind(folder / "data/", 0) != 0) saved.push_back(event["path"]);
    }
    // The second name holds a space and a "#", which outside quotes would end the word or begin a
    // comment, so it also checks that the script's quotes keep a name whole.
    EXPECT_EQ(saved, (std::vector<std::string>{folder / "first.png", folder / "last shot #2.png"}));

    tide::Image first = decodePng(folder / "first.png");
    tide::Image last = decodePng(folder / "last shot #2.png");
    for (const tide::Image* shot : {&first, &last}) {
        EXPECT_EQ(shot->width, 600);
        EXPECT_EQ(shot->height, 800);
        EXPECT_GT(distinctColours(*shot), 50u) << "the frame shows no scene";
    }
    EXPECT_NE(first.rgba, last.rgba) << "nothing moved in two and a half seconds";
}

TEST(HeadlessRun, TheSameSeedPlaysTheSameRunAgain) {
    tide::TempFolder one;
    tide::TempFolder two;
    // Both runs get the same seed from baseArguments, and the same script but for the folder in
    // its screenshot paths.
    for (const tide::TempFolder* folder : {&one, &two}) {
        PlayerRun run = playScript(*folder, inFolder(kPlay, folder->path()));
        ASSERT_EQ(run.exitCode, 0) << run.errors;
    }
    auto traceWithoutFolder = [](const tide::TempFolder& folder) {
        std::string text = readWhole(folder / "trace.jsonl");
        // The screenshot and data paths differ between the two folders, so each mention is
        // replaced by the same word before the traces are compared. The loop takes the first path
        // left until none is found.
        for (std::size_t at; (at = text.find(folder.path())) != std::string::npos;) {
            text.replace(at, folder.path().size(), "FOLDER");
        }
        return text;
    };
    EXPECT_EQ(traceWithoutFolder(one), traceWithoutFolder(two));
    EXPECT_EQ(readWhole(one / "last shot #2.png"), readWhole(two / "last shot #2.png"));
}

// Each way of ending early counts as a success with status 0. What shows where the run stopped is
// which screenshots exist: those in shot were reached, those in notShot lie beyond the end.
TEST(HeadlessStop, TheRunEndsAtQuitAtTheEndOfTheScriptOrAtALimit) {
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::string> extra;
        std::vector<const char*> shot;
        std::vector<const char*> notShot;
    };
    // A wait of 0.1 is six frames, so a limit of 7 lets the first screenshot through and ends the
    // run before the one at frame 12. With --seconds 0.5 the screenshot due at exactly 0.5 is
    // still taken, and the one at 0.6 is not.
    const Case cases[] = {
        {"quit", "tap 10 10\nquit\nwait 1\nscreenshot {}/never.png\n", {}, {}, {"never.png"}},
        {"--frames", "wait 0.1\nscreenshot {}/frame6.png\nwait 0.1\nscreenshot {}/frame12.png\n", {"--frames", "7"},
         {"frame6.png"}, {"frame12.png"}},
        {"--seconds", "wait 0.5\nscreenshot {}/half.png\nwait 0.1\nscreenshot {}/later.png\n", {"--seconds", "0.5"},
         {"half.png"}, {"later.png"}},
    };
    for (const Case& c : cases) {
        tide::TempFolder folder;
        PlayerRun run = playScript(folder, inFolder(c.script, folder.path()), c.extra);
        EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.errors;
        for (const char* name : c.shot) EXPECT_TRUE(std::filesystem::exists(folder / name)) << c.name << name;
        for (const char* name : c.notShot) EXPECT_FALSE(std::filesystem::exists(folder / name)) << c.name << name;
    }
}

TEST(HeadlessStop, BadInputStopsTheRunWithAReasonAndAFailingStatus) {
    namespace fs = std::filesystem;
    struct Case {
        std::vector<std::string> arguments;  // "{}" stands for the test's folder
        std::string script;                  // written to {}/script.txt unless empty
        // In the cases below, 2 stands for input refused, be it an option, a script or a folder,
        // and 1 for output that could not be written.
        int exitCode;
        // Looked for anywhere in the error output, after its own "{}" is filled in.
        const char* says;
        // Makes what the case needs on disk, after the script is written and before the player
        // starts. Null when there is nothing to make.
        void (*prepare)(const tide::TempFolder& folder) = nullptr;
    };
    // The large script is 5 MB of empty lines, just past the limit. The one with control
    // characters gives its length, 20, because the zero byte inside would otherwise cut it short.
    // The folder "loop" is a link to itself, so opening it can never arrive anywhere.
    const Case cases[] = {
        {{"--bogus"}, "", 2, "unknown option \"--bogus\""},
        {{"--headless"}, "", 2, "--headless needs --script, --monkey, --frames or --seconds"},
        {{"--headless", "--script", "{}/missing.txt"}, "", 2, "cannot read the script"},
        {{"--headless", "--script", "{}"}, "", 2, "\": it is a folder"},
        {{"--headless", "--script", "{}/script.txt"}, std::string(5u << 20, '\n'), 2, "it is larger than 4 MB"},
        {{"--headless", "--script", "{}/script.txt"}, "wait 1\ntap 1 2\nflip 3\n", 2,
         "line 3: unknown command \"flip\""},
        {{"--headless", "--script", "{}/script.txt"}, "wait 1\nhost ScaleMyView 89\nhost ScaleMyVeiw 89\n", 2,
         "line 3: the game answers no host callback \"ScaleMyVeiw\" (it answers AdColonyVideoShown, ScaleMyView,"},
        // What is not printable in a bad line is shown escaped, never as raw bytes.
        {{"--headless", "--script", "{}/script.txt"}, std::string("wait 1\n\x01\0zap\x1b[31m 1\n", 20), 2,
         "line 2: unknown command \"\\x01\\x00zap\\x1b[31m\""},
        {{"--headless", "--frames", "2", "--trace", "{}/no/such/folder/trace.jsonl"}, "", 2,
         "cannot write the trace"},
        {{"--headless", "--frames", "2", "--assets", "{}/missing"}, "", 2,
         "--assets: cannot open the folder \"{}/missing\": No such file or directory"},
        {{"--headless", "--frames", "2", "--assets", "{}/script.txt"}, "wait 1\n", 2, "Not a directory"},
        {{"--headless", "--frames", "2", "--assets", "{}/empty"}, "", 2, "--assets: the folder \"{}/empty\" holds no assets",
         [](const tide::TempFolder& f) { fs::create_directory(f / "empty"); }},
        {{"--headless", "--frames", "2", "--assets", "{}/loop"}, "", 2, "Too many levels of symbolic links",
         [](const tide::TempFolder& f) { fs::create_directory_symlink(f / "loop", f / "loop"); }},
        {{"--headless", "--script", "{}/script.txt"}, "screenshot /no/such/folder/shot.png\n", 1,
         "screenshot \"/no/such/folder/shot.png\" was not saved"},
        {{"--headless", "--script", "{}/script.txt", "--trace", "/dev/full"}, "wait 0.1\n", 1,
         "the trace \"/dev/full\" is cut short: No space left on device"},
    };
    for (const Case& c : cases) {
        tide::TempFolder folder;
        if (!c.script.empty()) folder.write("script.txt", c.script);
        if (c.prepare) c.prepare(folder);
        // baseArguments is not used here: each case says for itself whether it runs headless and
        // which assets it names, and just the data folder is added.
        std::vector<std::string> arguments = {"--data", folder / "data"};
        for (const std::string& argument : c.arguments) arguments.push_back(inFolder(argument, folder.path()));
        PlayerRun run = runPlayerBinary(arguments, folder.path());
        std::string says = inFolder(c.says, folder.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << says << "\n" << run.errors;
        EXPECT_NE(run.errors.find(says), std::string::npos) << run.errors;
        // The length is given since the set begins with a zero byte and would be empty without it.
        // The check runs for every case, not just the one with control characters.
        EXPECT_EQ(run.errors.find_first_of(std::string("\0\x01\x1b", 3)), std::string::npos) << run.errors;
    }
}

// 10.8 KB of the longest drags, which the run quits before: the moves are made as they come
// due, so the script takes the memory of its lines (made beforehand, they would take 4 GB).
TEST(HeadlessRun, AScriptOfTheLongestDragsTakesLittleMemory) {
    tide::TempFolder folder;
    std::string script = "quit\n";
    // In all 400 x 100000 = 40 million moves. The quit stands on the first line, so the drags are
    // read but none is played.
    for (int i = 0; i < 400; ++i) script += "drag 0 0 700 1000 7000 100000\n";
    PlayerRun run = playScript(folder, script, {"--frame", "48x64"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // The peak is in kilobytes, so 1 << 20 of them is 1 GB.
    EXPECT_LT(run.peakKilobytes, 1L << 20) << "a GB or more";
}

#ifdef SHELLORA_ASSET_DIR
// Symbolic links to every asset of the build, and the picture of the title replaced by one of
// 6 GB, sparse on disk: a file no asset of the game comes near.
TEST(HeadlessRun, AnAssetLargerThanAnyOfTheGameIsRefusedAndTheGameGoesOn) {
    tide::TempFolder folder;
    namespace fs = std::filesystem;
    std::vector<std::string> arguments = baseArguments(folder);
    std::string assets = folder / "assets";
    fs::create_directory(assets);
    for (const auto& entry : fs::directory_iterator(SHELLORA_ASSET_DIR)) {
        fs::create_symlink(entry.path(), fs::path(assets) / entry.path().filename());
    }
    // Removes the link and leaves the asset it points to alone. This has to come before the file
    // is opened for writing: through the link, that would empty the real Title.png of the build.
    fs::remove(fs::path(assets) / "Title.png");
    std::ofstream(fs::path(assets) / "Title.png").close();
    // resize_file needs a file that exists, hence the empty one made first. The size is shifted as
    // a uintmax_t because 6 << 30, or 6442450944, does not fit in a 32-bit int.
    fs::resize_file(fs::path(assets) / "Title.png", std::uintmax_t{6} << 30);
    // Replaces the build's asset folder, the last of the base arguments, so it must happen before
    // more are added behind it.
    arguments.back() = assets;
    arguments.insert(arguments.end(), {"--device-language", "en", "--script", folder.write("script.txt", "wait 1\n"),
                                       "--trace", folder / "trace.jsonl"});
    PlayerRun run = runPlayerBinary(arguments, folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<json> events = readTrace(folder / "trace.jsonl");
    bool named = false;
    for (const json& line : eventsNamed(events, "log")) {
        std::string text = line["text"];
        // One and the same log line must be a warning, name the file and say it was not read; the
        // three spread over several lines do not count.
        named |= line["level"] == "warning" && text.find("Title.png") != std::string::npos &&
                 text.find("not read") != std::string::npos;
    }
    EXPECT_TRUE(named) << run.errors;
    // Whether an event of this name concerns Title.png. Only the last part of the path is
    // compared, so the folder in front of it does not matter.
    auto traced = [&](const char* event) {
        const std::vector<json> found = eventsNamed(events, event);
        return std::any_of(found.begin(), found.end(), [](const json& e) { return fs::path(e["file"].get<std::string>()).filename() == "Title.png"; });
    };
    EXPECT_TRUE(traced("unreadable")) << "the trace tells a file that is there from a missing one";
    EXPECT_FALSE(traced("not-found"));
}
#endif

}  // namespace
}  // namespace player

// The player in a real window, on an X server of its own (Xvfb) with a window manager
// (openbox), driven by keys as a person presses them (xdotool): F11 goes full screen and back,
// --fps shows the frame-rate overlay, P pauses and plays on, and Escape on the main menu closes
// the window.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/temp_folder.h"
#include "player_output.h"
#include "player_process.h"
#include "scoped_variable.h"

namespace player {
namespace {

using namespace std::chrono_literals;

// A program started for the test and stopped with it.
class Background {
public:
    Background(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder)
        : pid_(startProgram(program, arguments, folder)) {}
    ~Background() { stop(); }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool started() const { return pid_ > 0; }
    // Its exit status once it has ended by itself within `time`; nothing if it is still running.
    std::optional<int> waitFor(std::chrono::milliseconds time) {
        for (auto until = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < until;) {
            int status = 0;
            if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(50ms);
        }
        return std::nullopt;
    }
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_;
};

bool onPath(const std::string& program) {
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        if (std::filesystem::exists(std::string(folder) + "/" + program)) return true;
    }
    return false;
}

// What a short-lived program prints on stdout.
std::string outputOf(const std::string& program, const std::vector<std::string>& arguments,
                     const tide::TempFolder& folder) {
    std::filesystem::create_directories(folder / "tools");
    return waitForPlayer(startProgram("/usr/bin/" + program, arguments, folder / "tools"), folder / "tools").output;
}

// Polls `ready` every 100 ms for up to `time`.
template <typename Ready>
bool within(std::chrono::seconds time, Ready ready) {
    for (auto until = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < until;) {
        if (ready()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return ready();
}

// The screenshots of the trace saved after simulated time `after`, by path.
std::vector<std::string> shotsAfter(const std::vector<json>& events, double after) {
    std::vector<std::string> shots;
    for (const json& saved : eventsNamed(events, "saved")) {
        std::string path = saved["path"].get<std::string>();
        if (saved["t"].get<double>() > after && path.ends_with(".png")) shots.push_back(path);
    }
    return shots;
}

// When the log line `text` was written, or nothing.
std::optional<double> timeOfLog(const std::vector<json>& events, const std::string& text) {
    for (const json& line : eventsNamed(events, "log")) {
        if (line["text"] == text) return line["t"].get<double>();
    }
    return std::nullopt;
}

// The share of the pixels in the bottom-left corner (where the overlay sits) that have its
// text's yellow.
double overlayYellow(const tide::Image& shot) {
    long yellow = 0, all = 0;
    for (int y = shot.height * 92 / 100; y < shot.height; ++y) {
        for (int x = 0; x < shot.width / 2; ++x) {
            const uint8_t* p = &shot.rgba[(static_cast<std::size_t>(y) * shot.width + x) * 4];
            yellow += p[0] > 230 && p[1] > 230 && p[2] > 90 && p[2] < 150;
            ++all;
        }
    }
    return all ? static_cast<double>(yellow) / static_cast<double>(all) : 0.0;
}

TEST(WindowRun, FullScreenOnAndOffTheOverlayShowsPauseAndEscapeOnTheMainMenuCloses) {
    for (const char* tool : {"Xvfb", "openbox", "xdotool"}) {
        if (!onPath(tool)) GTEST_SKIP() << tool << " is missing (scripts/setup-deps test installs it)";
    }
    tide::TempFolder folder;
    for (const char* part : {"xvfb", "wm", "player"}) std::filesystem::create_directories(folder / part);
    Background server("/usr/bin/Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                      folder / "xvfb");
    ASSERT_TRUE(server.started());
    std::string display;
    ASSERT_TRUE(within(20s, [&] {
        display = folder.read("xvfb/stdout.txt");
        return display.ends_with("\n");
    })) << folder.read("xvfb/stderr.txt");
    ScopedVariable displayVariable("DISPLAY", (":" + display.substr(0, display.size() - 1)).c_str());
    ScopedVariable drawingThreads("LP_NUM_THREADS", "0");
    // SDL loads X's extension libraries for the window and unloads them when it closes, and
    // what they keep for the display cannot be told apart from a leak of the game's once they
    // are gone. The game's own leaks are the headless runs' to find.
    ScopedVariable leakCheck("ASAN_OPTIONS", "detect_leaks=0");
    Background manager("/usr/bin/openbox", {"--sm-disable"}, folder / "wm");

    // A screenshot a second while the keys are pressed, and then long enough to be closed.
    std::string script;
    for (int i = 0; i < 40; ++i) script += "wait 1\nscreenshot " + folder / ("shot-" + std::to_string(i) + ".png") + "\n";
    script += "wait 60\n";
    std::vector<std::string> arguments = {"--fps", "--data", folder / "data", "--trace", folder / "trace.jsonl",
                                          "--script", folder.write("script.txt", script), "--frame", "480x640"};
#ifdef SHELLORA_ASSET_DIR
    arguments.insert(arguments.end(), {"--assets", SHELLORA_ASSET_DIR});
#endif
    Background player(SHELLORA_PLAYER_BINARY, arguments, folder / "player");
    std::string window;
    ASSERT_TRUE(within(60s, [&] {
        window = outputOf("xdotool", {"search", "--name", "^Shellora$"}, folder);
        return !window.empty() && !shotsAfter(readTrace(folder / "trace.jsonl"), 0).empty();
    })) << folder.read("player/stderr.txt");
    window = window.substr(0, window.find('\n'));
    auto geometry = [&] { return outputOf("xdotool", {"getwindowgeometry", window}, folder); };
    auto press = [&](const char* key) {
        outputOf("xdotool", {"mousemove", "--window", window, "20", "20"}, folder);
        outputOf("xdotool", {"key", "--window", window, key}, folder);
    };
    std::string windowed = geometry();
    EXPECT_NE(windowed.find("Geometry: 480x640"), std::string::npos) << windowed;

    // Each step waits for the window to change and for a screenshot taken after it.
    struct Step {
        const char* logLine;
        const char* geometry;
        int width, height;
    } steps[] = {{"full screen on", "Geometry: 1280x1024", 1280, 1024}, {"full screen off", "Geometry: 480x640", 480, 640}};
    for (const Step& step : steps) {
        press("F11");
        EXPECT_TRUE(within(20s, [&] { return geometry().find(step.geometry) != std::string::npos; }))
            << step.logLine << ": " << geometry();
        // The frames right after the change may still be drawn at the old size, the longer the
        // busier the machine: the first screenshot after it at the new size tells.
        std::string shown;
        ASSERT_TRUE(within(30s, [&] {
            std::vector<json> events = readTrace(folder / "trace.jsonl");
            std::optional<double> at = timeOfLog(events, step.logLine);
            if (!at) return false;
            for (const std::string& path : shotsAfter(events, *at)) {
                tide::Image shot = decodePng(path);
                if (shot.width == step.width && shot.height == step.height) {
                    shown = path;
                    return true;
                }
            }
            return false;
        })) << step.logLine << ": no screenshot at " << step.width << "x" << step.height;
        EXPECT_GT(overlayYellow(decodePng(shown)), 0.02) << "the frame-rate overlay in " << shown;
    }

    // The pause key sends the game away as the background does, and brings it back.
    for (const char* trip : {"background", "foreground"}) {
        press("p");
        EXPECT_TRUE(within(20s, [&] { return !eventsNamed(readTrace(folder / "trace.jsonl"), trip).empty(); })) << trip;
    }

    press("Escape");
    std::optional<int> status = player.waitFor(30s);
    ASSERT_TRUE(status) << "Escape on the main menu left the window open";
    EXPECT_EQ(*status, 0) << folder.read("player/stderr.txt");
    std::vector<json> events = readTrace(folder / "trace.jsonl");
    EXPECT_EQ(hostCalls(events).back(), "getInstance()");
    EXPECT_EQ(sceneNames(events), std::vector<std::string>{"Main_screen"});
    EXPECT_LT(events.back()["t"].get<double>(), 40.0) << "the window closed before the script ended";
}

}  // namespace
}  // namespace player

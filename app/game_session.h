// One run of the game, the same in the window and headless: the application object and its
// start-up, the input script, the input of the window, the trips to the background, the
// host's callbacks and the screenshots, frame by frame on a simulated clock.
//
// A frame at simulated time t runs the script steps due by t, then the engine's frame (its
// scheduler, actions, scene change and drawing), then saves the screenshots asked for in it.
// Everything written to the trace meanwhile carries t.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/math.h"
#include "host_callbacks.h"
#include "input_recorder.h"
#include "lifecycle.h"
#include "monkey.h"
#include "monkey_progress.h"
#include "monkey_report.h"
#include "platform/application.h"
#include "script.h"
#include "script_player.h"
#include "texture_names.h"
#include "trace.h"
#include "traced_audio.h"

namespace tide {
class View;
}

namespace player {

struct MonkeySetup {
    uint64_t seed = 0;
    long long events = 0;
};

struct SessionSetup {
    tide::Size frameSize;            // the device's window, in pixels
    std::string deviceLanguage;      // two letters
    uint64_t seed = 0;               // of all randomness
    std::optional<std::vector<ScriptCommand>> script;  // the input to replay, if any
    std::optional<MonkeySetup> monkey;                  // or the monkey's, if any
    std::optional<long long> frames;  // stop after this many frames
    std::optional<double> seconds;    // stop once this much simulated time has passed
    // Writes the frame just drawn as a PNG file at a full path; false when it could not.
    std::function<bool(const std::string& path)> saveFrame;
    // What the game holds in sound now.
    std::function<SoundHoldings()> sounds;
    // Where the desktop host puts shared pictures ("": the user's pictures folder).
    std::string sharedFolder;
    // The game's way out (the main menu's back key) closes the window; headless, it is only
    // logged.
    bool closesOnLeave = false;
    // A monkey run says how far it is every few seconds, on stderr.
    bool progress = false;
    // The engine's frame-rate overlay is shown.
    bool showFrameRate = false;
    // Where what is played is recorded as a script, if anywhere.
    std::unique_ptr<InputRecorder> recorder;
};

class GameSession : public ScriptTarget {
public:
    GameSession(Trace& trace, SessionSetup setup);
    // Ends the game: its scenes, textures and callbacks go while the renderer still exists.
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Makes the application and runs its start-up; false when it would not start.
    bool launch();

    // Plays one frame that lasts `dt` seconds.
    void playFrame(double dt);

    // The run is over: the script quit or ended, the monkey sent its last event, a limit was
    // reached, or the window closed.
    bool isOver() const;
    void close() { closed_ = true; }
    // After the last frame: ends the recording (a failure to write it counts).
    void finish();
    // 0, or 1 when something asked for could not be done (a screenshot not saved, a monkey
    // run cut short or holding more and more memory).
    int exitStatus() const { return failures_ == 0 ? 0 : 1; }

    // The window changed size; `pixels` is its new drawable size.
    void resizeFrame(tide::Size pixels);
    // A touch from the window, in frame pixels (origin top left); one that begins on the bars
    // around the game's viewport is left out.
    void touchInFrame(TouchStep step, tide::Vec2 pixel);
    Lifecycle& lifecycle() { return *lifecycle_; }

    // What the script (and the window's keys) do.
    void touch(TouchStep step, tide::Vec2 designPoint) override;
    void backKey() override;
    void enterBackground() override;
    void enterForeground() override;
    void hostCallback(const std::string& name, const std::string& argument) override;
    void screenshot(const std::string& file) override;
    void quit() override { quitting_ = true; }

private:
    void saveScreenshots();
    void startMonkey();
    // Prints what the monkey reached (once, when it is done or the run ends first) and counts
    // what went wrong.
    void reportMonkey();

    Trace& trace_;
    SessionSetup setup_;
    std::optional<ScriptPlayer> script_;
    TextureNames textureNames_;
    std::optional<MonkeyReport> monkeyReport_;
    std::optional<Monkey> monkey_;  // until it has sent every event and its report is out
    std::optional<MonkeyProgress> progress_;
    bool monkeyReported_ = false;
    HostCallbacks hostCallbacks_;
    std::unique_ptr<tide::Application> application_;
    std::unique_ptr<Lifecycle> lifecycle_;
    tide::View* view_ = nullptr;  // held by the director
    double now_ = 0.0;            // when the next frame is
    double lastFrameAt_ = 0.0;
    long long framesPlayed_ = 0;
    bool touching_ = false;
    bool touchOffGame_ = false;  // the window's touch began outside the game
    bool quitting_ = false;
    bool closed_ = false;
    int failures_ = 0;
    std::vector<std::string> screenshots_;  // asked for in this frame
};

}  // namespace player

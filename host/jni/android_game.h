// The game inside the engine activity (SHELLORA_ENGINE_ACTIVITY_CLASS): what its natives do,
// called on the GL thread of its GLSurfaceView with that thread's context current.
//
// start() installs the services of a device: the GLES 2 renderer of the current context,
// files found in the asset folder and written in the app's own folder (the settings as
// "settings.plist" there), sound through the engine's Java side (java_audio_engine.h); the
// log goes to logcat from the moment the library is loaded. It records the surface's size in
// pixels as the view's frame and runs the game's start-up. A later start (the activity made
// again while the process lived) carries the running game over to the new thread and surface.
//
// From the first start on, only its thread is heard. A call from another thread, any call
// before a start or after a failed one, and impossible values (NaN, sizes of no area, codes
// no Android sends) are refused with a log line and change nothing.
//
// When the app is sent away, the context may go with the surface: pause() keeps what the
// render targets hold, and surfaceCreated() (a new context) makes every GL object, texture
// and render target again, so the screen comes back as it was.
#pragma once

#include <jni.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "base/math.h"
#include "input/touch.h"

namespace tide {
class Application;
}

namespace host {

struct StartRequest {
    std::string deviceLocale;
    std::string filesDir;   // the app's writable folder
    std::string assetsDir;  // where the host unpacked the assets
    int widthPixels = 0;
    int heightPixels = 0;
};

// Android's MotionEvent actions.
enum MotionAction {
    kActionDown = 0,
    kActionUp = 1,
    kActionMove = 2,
    kActionCancel = 3,
    kActionPointerDown = 5,
    kActionPointerUp = 6,
};
constexpr int kKeyBack = 4;
constexpr int kKeyMenu = 82;

class AndroidGame {
public:
    AndroidGame();
    ~AndroidGame();
    AndroidGame(const AndroidGame&) = delete;
    AndroidGame& operator=(const AndroidGame&) = delete;

    void start(JNIEnv* env, const StartRequest& request);
    void surfaceCreated();
    void surfaceChanged(int widthPixels, int heightPixels);
    void render(float seconds);
    // One finger: its location in pixels of the surface, origin top left.
    void touch(int action, int pointerId, float x, float y);
    void keyUp(int keyCode);
    void pause();
    void resume();
    void lowMemory();
    // Whether a callback of the host may go ahead: from any thread while no game runs (the
    // host may call before a scene does), from the game's only once it runs; logs a refusal.
    bool acceptsHostCallback(const char* callback) const;

private:
    struct Services;
    enum class State { NotStarted, Running, Failed };

    // Whether a call to `entry` may go ahead; logs why not.
    bool accepts(const char* entry) const;
    bool launch(JNIEnv* env, const StartRequest& request);
    void carryOver(const StartRequest& request);
    // Ends the touch held, if any, in `phase`.
    void endTouch(tide::TouchPhase phase);

    State state_ = State::NotStarted;
    std::thread::id thread_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<tide::Application> application_;
    std::optional<int> touchPointer_;  // the finger down, if any
    tide::Vec2 touchAt_;               // where it was last, in design units
    bool inBackground_ = false;
    bool pixelsKept_ = false;
};

// The game the natives reach: made on first use, alive until the process ends.
AndroidGame& androidGame();

}  // namespace host

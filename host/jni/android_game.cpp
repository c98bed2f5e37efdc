/*
 * Drives one game through the calls of the Android activity, as a state machine that leaves
 * NotStarted for Running or Failed. start() launches the game or, when one runs already, moves it
 * to the calling thread and surface. The calls for surface, frames, input and lifecycle pass
 * accepts() first, so launch() and carryOver() have to record the thread before those can work.
 * Touches and keys go to the director's event dispatcher, frames to its main loop. pause(),
 * surfaceCreated() and render() share pixelsKept_, which tells whether pixels kept at a pause are
 * still to be dropped.
 */
#include "jni/android_game.h"

#include <cmath>
#include <random>

#include "AppDelegate.h"
#include "backends/disk_file_lookup.h"
#include "backends/file_settings_store.h"
#include "backends/gl_renderer.h"
#include "backends/png_jpeg_codec.h"
#include "base/log.h"
#include "base/random.h"
#include "input/keyboard_listener.h"
#include "jni/java_audio_engine.h"
#include "platform/services.h"
#include "platform/view.h"
#include "render/texture2d.h"
#include "scene/director.h"

namespace host {

namespace {

const char* const kTag = "tide";

// The test for empty comes first because front() on an empty string is undefined.
bool isAbsolutePath(const std::string& path) { return !path.empty() && path.front() == '/'; }

tide::KeyCode keyOf(int keyCode) {
    switch (keyCode) {
        case kKeyBack: return tide::KeyCode::BACK;
        case kKeyMenu: return tide::KeyCode::MENU;
        default: return tide::KeyCode::OTHER;
    }
}

tide::Director& director() { return *tide::Director::getInstance(); }

}  // namespace

// Owns the services the engine reaches through raw pointers, so it stays at one heap address.
// Member order matters: settings is built on files and must come after it. On destruction the body
// of the destructor runs first, so the engine's pointers are reset before the members go, in
// reverse order.
struct AndroidGame::Services {
    Services(JNIEnv* env, const StartRequest& request, std::unique_ptr<tide::GlRenderer> gl)
        : renderer(std::move(gl)),
          files(request.filesDir, {request.assetsDir}),
          settings(files),
          audio(env, SHELLORA_AUDIO_CLASS) {
        tide::installServices(
            {.renderer = renderer.get(), .files = &files, .settings = &settings, .audio = &audio, .images = &images});
    }
    ~Services() { tide::resetServices(); }

    std::unique_ptr<tide::GlRenderer> renderer;
    tide::DiskFileLookup files;
    tide::FileSettingsStore settings;
    JavaAudioEngine audio;
    tide::PngJpegCodec images;
};

AndroidGame& androidGame() {
    // Never destroyed: the process ends with the game, and nothing is torn down behind Java.
    static AndroidGame* game = new AndroidGame;
    return *game;
}

// Defined here, where Services and the application's type are complete; the unique_ptr members
// need that to destroy what they hold.
AndroidGame::AndroidGame() = default;

AndroidGame::~AndroidGame() {
    // The director is purged while the application and the services still exist, and the services
    // go last; launch() clears up in the same order.
    if (application_) director().purge();
    application_.reset();
    services_.reset();
}

bool AndroidGame::accepts(const char* entry) const {
    // The state is looked at before the thread because thread_ holds no game thread until launch()
    // or carryOver() has set it.
    if (state_ != State::Running) {
        tide::logMessage(tide::LogLevel::Error, kTag, "%s: refused, %s", entry,
                         state_ == State::NotStarted ? "the game has not started" : "the game did not start");
        return false;
    }
    if (std::this_thread::get_id() != thread_) {
        tide::logMessage(tide::LogLevel::Error, kTag, "%s: refused, called from a thread other than the game's", entry);
        return false;
    }
    return true;
}

bool AndroidGame::acceptsHostCallback(const char* callback) const {
    if (state_ != State::Running || std::this_thread::get_id() == thread_) return true;
    tide::logMessage(tide::LogLevel::Error, kTag, "%s: refused, called from a thread other than the game's", callback);
    return false;
}

void AndroidGame::start(JNIEnv* env, const StartRequest& request) {
    if (request.widthPixels <= 0 || request.heightPixels <= 0 || !isAbsolutePath(request.filesDir) ||
        !isAbsolutePath(request.assetsDir)) {
        tide::logMessage(tide::LogLevel::Error, kTag,
                         "nativeStart: refused a surface of %d x %d pixels with files in \"%s\" and assets in \"%s\"",
                         request.widthPixels, request.heightPixels, request.filesDir.c_str(),
                         request.assetsDir.c_str());
        // A bad request does not stop a game that runs: it keeps its state, thread and surface.
        // Without one, the state becomes Failed, and a later valid start may still launch.
        if (state_ != State::Running) state_ = State::Failed;
        return;
    }
    if (state_ == State::Running) {
        carryOver(request);
        return;
    }
    state_ = launch(env, request) ? State::Running : State::Failed;
}

// Builds the game from nothing and says whether it started. state_ is not Running until this
// returns true, so accepts() refuses calls made meanwhile, while acceptsHostCallback() lets
// callbacks through.
bool AndroidGame::launch(JNIEnv* env, const StartRequest& request) {
    // What a start that failed half way left goes first.
    if (application_) director().purge();
    application_.reset();
    services_.reset();
    // Made before the services, so a thread without a usable context leaves both services_ and
    // application_ null.
    std::unique_ptr<tide::GlRenderer> gl = tide::GlRenderer::create(tide::GlRenderer::Frame::Window);
    if (!gl) {
        tide::logMessage(tide::LogLevel::Error, kTag, "nativeStart: no GLES 2 renderer on this thread's context");
        return false;
    }
    thread_ = std::this_thread::get_id();
    services_ = std::make_unique<Services>(env, request, std::move(gl));

    uint64_t seed = std::random_device{}();
    tide::seedRandom(seed);
    tide::logMessage(tide::LogLevel::Info, kTag, "random seed %llu", static_cast<unsigned long long>(seed));
    director().setView(tide::View::create(
        "Shellora", {static_cast<float>(request.widthPixels), static_cast<float>(request.heightPixels)}));
    // The language code is set before applicationDidFinishLaunching() runs, so start-up code can
    // already read it. If start-up returns false, application and services stay until the next
    // launch() or the destructor removes them.
    application_ = std::make_unique<AppDelegate>();
    application_->setCurrentLanguageCode(request.deviceLocale);
    if (!application_->applicationDidFinishLaunching()) {
        tide::logMessage(tide::LogLevel::Error, kTag, "nativeStart: the game did not start");
        return false;
    }
    return true;
}

void AndroidGame::carryOver(const StartRequest& request) {
    tide::logMessage(tide::LogLevel::Info, kTag,
                     "nativeStart: the game runs already; it goes on on this thread and its surface");
    // The thread is recorded first, because surfaceCreated() and surfaceChanged() would otherwise
    // refuse the new thread. If the renderer cannot be remade, the state becomes Failed and
    // surfaceChanged() then refuses by itself.
    thread_ = std::this_thread::get_id();
    surfaceCreated();
    surfaceChanged(request.widthPixels, request.heightPixels);
}

void AndroidGame::surfaceCreated() {
    if (!accepts("nativeSurfaceCreated")) return;
    if (!services_->renderer->remakeAfterContextLoss()) {
        tide::logMessage(tide::LogLevel::Error, kTag, "nativeSurfaceCreated: the renderer cannot draw any more");
        state_ = State::Failed;
        return;
    }
    // Textures are made again only after the renderer has succeeded on the new context. Clearing
    // pixelsKept_ then keeps the next render() from calling forgetKeptPixels().
    tide::Texture2D::remakeAll();
    pixelsKept_ = false;
}

void AndroidGame::surfaceChanged(int widthPixels, int heightPixels) {
    if (!accepts("nativeSurfaceChanged")) return;
    if (widthPixels <= 0 || heightPixels <= 0) {
        tide::logMessage(tide::LogLevel::Error, kTag, "nativeSurfaceChanged: refused a surface of %d x %d pixels",
                         widthPixels, heightPixels);
        return;
    }
    director().getView()->setFrameSize({static_cast<float>(widthPixels), static_cast<float>(heightPixels)});
}

void AndroidGame::render(float seconds) {
    if (!accepts("nativeRender")) return;
    // A step of 0 s is allowed; NaN, infinite or negative time is stopped here before it reaches
    // the main loop.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        tide::logMessage(tide::LogLevel::Error, kTag, "nativeRender: refused a frame of %g s",
                         static_cast<double>(seconds));
        return;
    }
    director().mainLoop(seconds);
    // A frame drawn: the context came through, and what the targets held changes from now on.
    if (pixelsKept_) {
        services_->renderer->forgetKeptPixels();
        pixelsKept_ = false;
    }
}

void AndroidGame::touch(int action, int pointerId, float x, float y) {
    if (!accepts("nativeTouch")) return;
    if (!std::isfinite(x) || !std::isfinite(y) || pointerId < 0) {
        tide::logMessage(tide::LogLevel::Error, kTag, "nativeTouch: refused action %d of pointer %d at (%g, %g)",
                         action, pointerId, static_cast<double>(x), static_cast<double>(y));
        return;
    }
    // The position is converted once for all actions; touchAt_ and the dispatched touches are in
    // design units, while the refusal above logs surface pixels.
    tide::Vec2 at = director().convertToDesign({x, y});
    tide::EventDispatcher& events = director().getEventDispatcher();
    switch (action) {
        case kActionDown:
            // A second down without an up between closes the old touch first. With pointer 0 held
            // and pointer 0 going down again, listeners get Cancelled at the last known place,
            // then Began at the new one.
            if (touchPointer_) {
                tide::logMessage(tide::LogLevel::Warning, kTag,
                                 "nativeTouch: pointer %d went down while pointer %d was; that touch is cancelled",
                                 pointerId, *touchPointer_);
                endTouch(tide::TouchPhase::Cancelled);
            }
            touchPointer_ = pointerId;
            touchAt_ = at;
            events.dispatchTouch(tide::TouchPhase::Began, pointerId, at);
            return;
        // An empty touchPointer_ compares unequal to every id, so moves that come with no touch
        // held are dropped here too.
        case kActionMove:
            // Further fingers move too; this game follows the first.
            if (touchPointer_ != pointerId) return;
            touchAt_ = at;
            events.dispatchTouch(tide::TouchPhase::Moved, pointerId, at);
            return;
        case kActionUp:
        case kActionCancel:
            // This also happens after pause() has cancelled a touch: if the finger's up still
            // arrives, there is nothing left to end.
            if (!touchPointer_) {
                tide::logMessage(tide::LogLevel::Warning, kTag, "nativeTouch: action %d with no touch down; ignored",
                                 action);
                return;
            }
            // The last finger up ends the gesture, whichever finger it is.
            touchAt_ = at;
            // endTouch() reports the pointer that began the touch, not the one lifted. If pointer
            // 0 began, left by kActionPointerUp and pointer 1 comes up last, listeners get Ended
            // for pointer 0 at pointer 1's position.
            endTouch(action == kActionUp ? tide::TouchPhase::Ended : tide::TouchPhase::Cancelled);
            return;
        case kActionPointerDown:
        case kActionPointerUp:
            return;  // a further finger: this single-touch game does not follow it
        default:
            tide::logMessage(tide::LogLevel::Error, kTag, "nativeTouch: refused unknown action %d", action);
    }
}

void AndroidGame::endTouch(tide::TouchPhase phase) {
    if (!touchPointer_) return;
    int pointer = *touchPointer_;
    // Cleared before the dispatch, so a listener that leads back here finds no touch and the end
    // is sent once.
    touchPointer_.reset();
    director().getEventDispatcher().dispatchTouch(phase, pointer, touchAt_);
}

void AndroidGame::keyUp(int keyCode) {
    if (!accepts("nativeKeyUp")) return;
    if (keyCode < 0) {
        tide::logMessage(tide::LogLevel::Error, kTag, "nativeKeyUp: refused key code %d", keyCode);
        return;
    }
    // A released key acts as the back key: the game hears it go down and come up.
    tide::EventDispatcher& events = director().getEventDispatcher();
    // Only the release reaches this class, so both halves of the press are sent from it, in this
    // order. Codes other than back and menu arrive as OTHER.
    events.dispatchKey(keyOf(keyCode), true);
    events.dispatchKey(keyOf(keyCode), false);
}

void AndroidGame::pause() {
    // inBackground_ makes a repeated pause do nothing, so the application hears of the background
    // once per trip. The touch is cancelled before that, while the game has not yet been told.
    if (!accepts("nativeOnPause") || inBackground_) return;
    inBackground_ = true;
    // No finger comes up in an app that went away.
    endTouch(tide::TouchPhase::Cancelled);
    application_->applicationDidEnterBackground();
    // The context may go with the surface; what the render targets hold is kept until a
    // frame shows it came through.
    services_->renderer->keepTargetPixels();
    pixelsKept_ = true;
}

void AndroidGame::resume() {
    // A resume without an earlier accepted pause is ignored, so the application's two lifecycle
    // calls come in pairs.
    if (!accepts("nativeOnResume") || !inBackground_) return;
    inBackground_ = false;
    application_->applicationWillEnterForeground();
}

void AndroidGame::lowMemory() {
    if (!accepts("nativeLowMemory")) return;
    tide::TextureCache& textures = director().getTextureCache();
    // Measured before and after, since the removal itself reports nothing used here; the division
    // rounds down, so 1536 bytes freed are logged as 1 KB.
    std::size_t before = textures.memoryBytes();
    textures.removeUnusedTextures();
    tide::logMessage(tide::LogLevel::Info, kTag, "low memory: %zu KB of textures no screen shows were let go",
                     (before - textures.memoryBytes()) / 1024);
}

}  // namespace host

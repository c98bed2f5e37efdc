#include "window_loop.h"

#include <SDL.h>

#include <algorithm>

#include "backends/sdl_gl_window.h"
#include "base/log.h"
#include "frame_step.h"
#include "player_services.h"
#include "scene/director.h"

namespace player {

namespace {

// A frame that took longer (the window was dragged, the machine stalled) counts as this much,
// so the game never leaps ahead.
constexpr double kLongestFrame = 0.25;

struct WindowSize {
    int width;
    int height;
};

// A phone of today, 9 wide and 19.5 high, as the window's default shape.
constexpr int kPhoneWidth = 18;
constexpr int kPhoneHeight = 39;

// The largest phone-shaped window that fills most of the screen's usable area. The game keeps
// this shape when the window is resized to another (see View).
WindowSize portraitWindowFor(const SDL_Rect& usable) {
    int height = usable.h * 9 / 10;
    int width = height * kPhoneWidth / kPhoneHeight;
    if (width > usable.w * 9 / 10) {
        width = usable.w * 9 / 10;
        height = width * kPhoneHeight / kPhoneWidth;
    }
    return {std::max(width, kPhoneWidth * 10), std::max(height, kPhoneHeight * 10)};
}

WindowSize initialWindowSize(const PlayerOptions& options) {
    if (options.frameWidth && options.frameHeight) return {*options.frameWidth, *options.frameHeight};
    SDL_Rect usable{0, 0, 768, 1024};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 768, 1024};
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return portraitWindowFor(usable);
}

constexpr const char* kTitle = "Shellora";
constexpr const char* kPausedTitle = "Shellora (paused: P or Pause plays on)";

// Turns SDL's events into the game's input and lifecycle, and the window's own keys: F11 full
// screen and back, P or Pause to pause the game and go on.
class WindowEvents {
public:
    WindowEvents(tide::SdlGlWindow& window, GameSession& game) : window_(window), game_(game) {}

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: game_.close(); break;
            case SDL_WINDOWEVENT: windowEvent(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: mouseButton(event.button); break;
            case SDL_MOUSEMOTION: mouseMotion(event.motion); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: finger(event.tfinger); break;
            case SDL_KEYUP: key(event.key); break;
            default: break;
        }
    }

    // Minimised or hidden: nothing of the window is on the screen.
    bool isMinimised() const { return minimised_; }

private:
    void windowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                minimised_ = true;
                game_.enterBackground();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST: game_.enterBackground(); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                minimised_ = false;
                // A game paused by its key stays paused when the window comes back.
                if (!paused_) game_.enterForeground();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: resize(); break;
            default: break;
        }
    }

    void resize() {
        window_.syncFrameSize();
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window_.window(), &width, &height);
        if (width > 0 && height > 0) game_.resizeFrame({static_cast<float>(width), static_cast<float>(height)});
    }

    // Window points to drawable pixels, which differ on a high-density screen.
    tide::Vec2 pixelOf(float x, float y) const {
        int pointsWide = 0, pointsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
        SDL_GetWindowSize(window_.window(), &pointsWide, &pointsHigh);
        SDL_GL_GetDrawableSize(window_.window(), &pixelsWide, &pixelsHigh);
        if (pointsWide <= 0 || pointsHigh <= 0) return {x, y};
        return {x * static_cast<float>(pixelsWide) / static_cast<float>(pointsWide),
                y * static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh)};
    }

    // SDL also reports a touch as a mouse; the finger events carry it already.
    void mouseButton(const SDL_MouseButtonEvent& event) {
        if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT || paused_) return;
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (down == mouseDown_) return;
        mouseDown_ = down;
        lastPixel_ = pixelOf(static_cast<float>(event.x), static_cast<float>(event.y));
        game_.touchInFrame(down ? TouchStep::Down : TouchStep::Up, lastPixel_);
    }

    void mouseMotion(const SDL_MouseMotionEvent& event) {
        if (event.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
        lastPixel_ = pixelOf(static_cast<float>(event.x), static_cast<float>(event.y));
        game_.touchInFrame(TouchStep::Move, lastPixel_);
    }

    // The first finger down is the touch; others are not heard until it lifts.
    void finger(const SDL_TouchFingerEvent& event) {
        if (event.type == SDL_FINGERDOWN) {
            if (fingerDown_ || mouseDown_ || paused_) return;
            fingerDown_ = true;
            finger_ = event.fingerId;
        } else if (!fingerDown_ || finger_ != event.fingerId) {
            return;
        }
        int pixelsWide = 0, pixelsHigh = 0;
        SDL_GL_GetDrawableSize(window_.window(), &pixelsWide, &pixelsHigh);
        tide::Vec2 pixel{event.x * static_cast<float>(pixelsWide), event.y * static_cast<float>(pixelsHigh)};
        TouchStep step = event.type == SDL_FINGERDOWN ? TouchStep::Down
                         : event.type == SDL_FINGERUP ? TouchStep::Up
                                                      : TouchStep::Move;
        if (step == TouchStep::Up) fingerDown_ = false;
        lastPixel_ = pixel;
        game_.touchInFrame(step, pixel);
    }

    void key(const SDL_KeyboardEvent& event) {
        SDL_Keycode code = event.keysym.sym;
        if (code == SDLK_F11) {
            toggleFullScreen();
        } else if (code == SDLK_PAUSE || code == SDLK_p) {
            togglePause();
        } else if ((code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK) && !paused_) {
            game_.backKey();
        }
    }

    void toggleFullScreen() {
        bool full = (SDL_GetWindowFlags(window_.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (SDL_SetWindowFullscreen(window_.window(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            tide::logMessage(tide::LogLevel::Warning, "player", "cannot %s full screen: %s", full ? "leave" : "go",
                             SDL_GetError());
            return;
        }
        tide::logMessage(tide::LogLevel::Info, "player", "full screen %s", full ? "off" : "on");
        resize();
    }

    // Paused, the game is where a device's app is in the background: its scenes hold still
    // and its sound is silent, until the key is pressed again.
    void togglePause() {
        paused_ = !paused_;
        if (paused_) {
            if (mouseDown_ || fingerDown_) game_.touchInFrame(TouchStep::Up, lastPixel_);
            mouseDown_ = fingerDown_ = false;
            game_.enterBackground();
        } else {
            game_.enterForeground();
        }
        SDL_SetWindowTitle(window_.window(), paused_ ? kPausedTitle : kTitle);
    }

    tide::SdlGlWindow& window_;
    GameSession& game_;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool minimised_ = false;
    bool paused_ = false;
    tide::Vec2 lastPixel_;  // where the finger last was
};

double secondsSince(Uint64 start) {
    Uint64 ticks = SDL_GetPerformanceCounter() - start;
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// `fixedStep`: each frame is one 1/60 s step of the clock, as headless, whatever time it took
// (a recording plays back frame for frame); otherwise the clock follows real time.
void playUntilClosed(tide::SdlGlWindow& window, GameSession& game, bool fixedStep) {
    WindowEvents events(window, game);
    Uint64 frameStart = SDL_GetPerformanceCounter();
    double dt = fixedStep ? kFrameStep : tide::Director::getInstance()->getAnimationInterval();
    while (!game.isOver()) {
        SDL_Event event;
        // A minimised window shows nothing: wait for it to come back instead of drawing.
        if (events.isMinimised() && SDL_WaitEventTimeout(&event, 100)) events.handle(event);
        while (SDL_PollEvent(&event)) events.handle(event);
        // The frame in which the game was left is played out, as a script's quit is.
        if (events.isMinimised()) continue;

        game.playFrame(dt);
        window.present();
        // Where the driver does not wait for the screen, the loop keeps the game's frame rate.
        double interval = tide::Director::getInstance()->getAnimationInterval();
        double spent = secondsSince(frameStart);
        if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000.0));
        if (!fixedStep) dt = std::min(secondsSince(frameStart), kLongestFrame);
        frameStart = SDL_GetPerformanceCounter();
    }
}

}  // namespace

int runWindow(const PlayerOptions& options, SessionSetup session, Trace& trace) {
    PlayerServices services(options.dataFolder, options.assetFolder, "", trace);
    WindowSize size = initialWindowSize(options);
    std::string error;
    std::unique_ptr<tide::SdlGlWindow> window = tide::SdlGlWindow::create(kTitle, size.width, size.height, error);
    if (!window) {
        tide::logMessage(tide::LogLevel::Error, "player",
                         "%s; without a display, play headless: shellora --headless --script FILE", error.c_str());
        return 1;
    }
    services.useRenderer(window->renderer());
    services.messageBox().setWindow(window->window());

    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window->window(), &width, &height);
    session.frameSize = {static_cast<float>(width), static_cast<float>(height)};
    session.saveFrame = [&window](const std::string& path) { return window->saveFrame(path); };
    session.sounds = [&services] { return services.soundHoldings(); };
    session.closesOnLeave = true;
    int status = 1;
    {
        GameSession game(trace, std::move(session));
        if (game.launch()) {
            playUntilClosed(*window, game, !options.recordFile.empty());
            game.finish();
            status = game.exitStatus();
        }
    }  // the game's last settings are written as it ends
    return services.failedWrites().endRun(status);
}

}  // namespace player

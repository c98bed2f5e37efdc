// A window with a GL context on SDL2: OpenGL ES 2 where the system has it, otherwise a
// desktop OpenGL context used only through the ES 2 subset. Its surface has 8 bits of red,
// green, blue and alpha, a 24-bit depth and an 8-bit stencil buffer, or, on a system that
// offers no such surface, the bits it has (logged). The renderer draws the frame into
// the window's own framebuffer, onto the viewport the view gives it.
#pragma once

#include <memory>
#include <string>

#include "backends/gl_renderer.h"

struct SDL_Window;

namespace tide {

class SdlGlWindow {
public:
    // Opens a resizable window of the given size in screen points and its context, made
    // current on this thread. Returns null and says why in `error`.
    static std::unique_ptr<SdlGlWindow> create(const std::string& title, int width, int height,
                                               std::string& error);
    ~SdlGlWindow();
    SdlGlWindow(const SdlGlWindow&) = delete;
    SdlGlWindow& operator=(const SdlGlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    GlRenderer& renderer() { return *renderer_; }
    // Writes the last frame drawn as a PNG file at `path`; false (and logged) on failure.
    bool saveFrame(const std::string& path);
    // True on an OpenGL ES context, false on the desktop fallback.
    bool isOpenGlEs() const { return openGlEs_; }

    // Gives the renderer the window's drawable size in pixels; call it when the window
    // changes size.
    void syncFrameSize();
    // Shows the frame drawn since the last call (after the renderer's endFrame()).
    void present();

private:
    SdlGlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool openGlEs_ = true;
    bool videoStarted_ = false;
    std::unique_ptr<GlRenderer> renderer_;
};

}  // namespace tide

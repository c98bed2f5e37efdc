#include "backends/sdl_gl_window.h"

#include <SDL.h>

#include "base/log.h"
#include "render/render_target_image.h"

namespace tide {

namespace {

// The bits of the window's surface beside 8 of red, green and blue.
struct SurfaceBits {
    int alpha, depth, stencil;
};
// What the game asks for; a system that has no such surface gets a window with the least.
constexpr SurfaceBits kWantedBits{8, 24, 8};
constexpr SurfaceBits kLeastBits{0, 0, 0};

void requestProfile(bool openGlEs, const SurfaceBits& bits) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (openGlEs) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        // 2.1 with framebuffer objects covers everything the renderer uses of ES 2.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    }
}

}  // namespace

std::unique_ptr<SdlGlWindow> SdlGlWindow::create(const std::string& title, int width, int height,
                                                 std::string& error) {
    std::unique_ptr<SdlGlWindow> result(new SdlGlWindow);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    result->videoStarted_ = true;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    for (bool openGlEs : {true, false}) {
        for (const SurfaceBits* bits : {&kWantedBits, &kLeastBits}) {
            requestProfile(openGlEs, *bits);
            // A window is made per attempt: on some systems the pixel format follows the profile.
            result->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               width, height, flags);
            if (result->window_ == nullptr) {
                error = std::string("cannot open a window: ") + SDL_GetError();
                return nullptr;
            }
            result->context_ = SDL_GL_CreateContext(result->window_);
            if (result->context_ != nullptr) {
                result->openGlEs_ = openGlEs;
                if (bits != &kWantedBits) {
                    TIDE_LOG_WARN("window: no surface with alpha %d, depth %d and stencil %d bits here; drawing without",
                                  kWantedBits.alpha, kWantedBits.depth, kWantedBits.stencil);
                }
                break;
            }
            error = std::string("cannot create a GL context: ") + SDL_GetError();
            SDL_DestroyWindow(result->window_);
            result->window_ = nullptr;
        }
        if (result->context_ != nullptr) break;
    }
    if (result->context_ == nullptr) return nullptr;
    SDL_GL_MakeCurrent(result->window_, result->context_);
    SDL_GL_SetSwapInterval(1);  // vsync where the driver offers it; a frame loop copes without
    result->renderer_ = GlRenderer::create(GlRenderer::Frame::Window);
    if (!result->renderer_) {
        error = "the GL renderer could not start (see the log)";
        return nullptr;
    }
    result->syncFrameSize();
    return result;
}

SdlGlWindow::~SdlGlWindow() {
    if (context_ != nullptr) {
        // The renderer's GL objects belong to this context, so it is made current to free them.
        SDL_GL_MakeCurrent(window_, context_);
        renderer_.reset();
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlGlWindow::syncFrameSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    renderer_->setFrameSize(width, height);
}

void SdlGlWindow::present() { SDL_GL_SwapWindow(window_); }

bool SdlGlWindow::saveFrame(const std::string& path) {
    return saveRenderTargetImage(*renderer_, 0, renderer_->frameWidth(), renderer_->frameHeight(),
                                 ImageFormat::PNG, path);
}

}  // namespace tide

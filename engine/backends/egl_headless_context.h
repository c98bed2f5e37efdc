// A GL context with no display: OpenGL ES 2 on EGL's surfaceless platform (Mesa's
// llvmpipe on a machine without a GPU). Its renderer draws the frame into an offscreen
// framebuffer of the frame size, which is what screenshots and pixel tests read back.
#pragma once

#include <memory>
#include <string>

#include "backends/gl_renderer.h"

namespace tide {

class EglHeadlessContext {
public:
    // Opens the context, makes it current on this thread and creates its renderer with the
    // given frame size. Returns null and says why in `error`.
    static std::unique_ptr<EglHeadlessContext> create(int frameWidth, int frameHeight, std::string& error);
    ~EglHeadlessContext();
    EglHeadlessContext(const EglHeadlessContext&) = delete;
    EglHeadlessContext& operator=(const EglHeadlessContext&) = delete;

    GlRenderer& renderer() { return *renderer_; }
    // Hands the frame just drawn to the driver, as a window's buffer swap does. Without it
    // llvmpipe keeps queueing the commands of frame after frame, with the buffers and the
    // deleted textures they use, and the memory held grows with every frame.
    void present();
    // Writes the last frame drawn as a PNG file at `path`; false (and logged) on failure.
    bool saveFrame(const std::string& path);

private:
    EglHeadlessContext() = default;

    void* display_ = nullptr;  // EGLDisplay
    void* context_ = nullptr;  // EGLContext
    std::unique_ptr<GlRenderer> renderer_;
};

}  // namespace tide

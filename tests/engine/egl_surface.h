// What a GLSurfaceView gives its renderer, made headless: an OpenGL ES 2 context on Mesa's
// surfaceless EGL with a pbuffer surface of the screen's size as its default framebuffer,
// current on the calling thread. Destroying it loses the context and every GL object in it,
// as a device does when the app goes away.
#pragma once

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tide::testing {

class EglSurface {
public:
    EglSurface(int width, int height) : width_(width), height_(height) {
        display_ = surfacelessDisplay();
        if (display_ == EGL_NO_DISPLAY || eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) return;
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                           EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                           EGL_NONE};
        EGLConfig config = nullptr;
        EGLint configs = 0;
        if (eglChooseConfig(display_, configAttributes, &config, 1, &configs) != EGL_TRUE || configs < 1) return;
        const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display_, config, surfaceAttributes);
        const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
        current_ = surface_ != EGL_NO_SURFACE && context_ != EGL_NO_CONTEXT &&
                   eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
    }
    ~EglSurface() {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    }
    EglSurface(const EglSurface&) = delete;
    EglSurface& operator=(const EglSurface&) = delete;

    bool isCurrent() const { return current_; }

    // The frame drawn, RGBA top row first, as glReadPixels reads the default framebuffer.
    std::vector<uint8_t> readFrame() const {
        std::vector<uint8_t> bottomUp(static_cast<std::size_t>(width_) * height_ * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        std::vector<uint8_t> rows(bottomUp.size());
        const std::size_t stride = static_cast<std::size_t>(width_) * 4;
        for (int y = 0; y < height_; ++y) {
            std::copy_n(&bottomUp[(height_ - 1 - y) * stride], stride, &rows[y * stride]);
        }
        return rows;
    }

private:
    static EGLDisplay surfacelessDisplay() {
        static EGLDisplay display = [] {
            auto getPlatformDisplay =
                reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
            if (!getPlatformDisplay) return EGL_NO_DISPLAY;
            EGLDisplay opened = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            return opened != EGL_NO_DISPLAY && eglInitialize(opened, nullptr, nullptr) == EGL_TRUE ? opened
                                                                                                   : EGL_NO_DISPLAY;
        }();
        return display;
    }

    int width_;
    int height_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
    bool current_ = false;
};

}  // namespace tide::testing

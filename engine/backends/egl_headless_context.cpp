/*
 * Opens an OpenGL ES 2 context that needs no window and hands a GlRenderer an offscreen frame to
 * draw into. One process-wide EGL display is shared by every context made here; each context owns
 * its renderer and its EGL context, but not the display. Creation runs in a fixed order: display,
 * API, configuration, context, make current, renderer, frame size, because each step needs the one
 * before it. A failed step fills the caller's error text and gives null, and the destructor undoes
 * whatever had been made by then.
 */
#include "backends/egl_headless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>

#include "render/render_target_image.h"

namespace tide {

namespace {

// eglGetError resets the error as it reads it, so this must be called once, directly after the EGL
// call that failed.
std::string eglErrorText() {
    char text[32];
    std::snprintf(text, sizeof text, "EGL error 0x%04x", static_cast<unsigned>(eglGetError()));
    return text;
}

// Matches a whole name in a space-separated list. A plain substring search would find
// "EGL_KHR_image" inside "EGL_KHR_image_base"; here the character after the match is "_", so the
// search goes on behind it. A null list, which eglQueryString gives on failure, holds nothing.
bool hasExtension(const char* extensions, const char* name) {
    if (extensions == nullptr) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at != nullptr; at = std::strstr(at + length, name)) {
        bool starts = at == extensions || at[-1] == ' ';
        bool ends = at[length] == '\0' || at[length] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

// The surfaceless display is opened once and stays open for the life of the process:
// contexts come and go on it, and terminating it would unload Mesa's driver, which leaks a
// little on the way out.
EGLDisplay surfacelessDisplay(std::string& error) {
    static EGLDisplay display = EGL_NO_DISPLAY;
    if (display != EGL_NO_DISPLAY) return display;

    // Client extensions are asked of EGL_NO_DISPLAY, since they tell which platforms a display can
    // be opened on before there is one.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        error = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
        return EGL_NO_DISPLAY;
    }
    // An extension's function is looked up at run time; the EGL library need not export it for
    // linking.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        error = "EGL lacks eglGetPlatformDisplayEXT";
        return EGL_NO_DISPLAY;
    }
    EGLDisplay opened = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (opened == EGL_NO_DISPLAY || eglInitialize(opened, &major, &minor) != EGL_TRUE) {
        error = "cannot initialise the EGL surfaceless display (" + eglErrorText() + ")";
        return EGL_NO_DISPLAY;
    }
    // Stored only after eglInitialize has succeeded, so a failed opening is tried again by the
    // next call.
    display = opened;
    return display;
}

}  // namespace

std::unique_ptr<EglHeadlessContext> EglHeadlessContext::create(int frameWidth, int frameHeight,
                                                               std::string& error) {
    EGLDisplay display = surfacelessDisplay(error);
    if (display == EGL_NO_DISPLAY) return nullptr;
    if (!hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        error = "EGL cannot make a context current without a surface (EGL_KHR_surfaceless_context)";
        return nullptr;
    }
    // Chooses the kind of context eglCreateContext makes on this thread, so it has to come first.
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
        error = "EGL has no OpenGL ES";
        return nullptr;
    }
    const EGLint configAttributes[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_NONE,
    };
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // eglChooseConfig also succeeds when nothing matches, and then reports zero configurations;
    // hence the second test.
    if (eglChooseConfig(display, configAttributes, &config, 1, &configs) != EGL_TRUE || configs < 1) {
        error = "EGL offers no RGBA8 configuration for OpenGL ES 2";
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error = "cannot create an OpenGL ES 2 context on EGL (" + eglErrorText() + ")";
        return nullptr;
    }
    // From here on the object owns the context, so the early returns below release it through the
    // destructor.
    std::unique_ptr<EglHeadlessContext> headless(new EglHeadlessContext);
    headless->display_ = display;
    headless->context_ = context;
    // GlRenderer::create issues GL calls at once, which need a current context.
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
        error = "cannot make the EGL context current (" + eglErrorText() + ")";
        return nullptr;
    }
    headless->renderer_ = GlRenderer::create(GlRenderer::Frame::Offscreen);
    if (!headless->renderer_) {
        error = "the GL renderer could not start (see the log)";
        return nullptr;
    }
    headless->renderer_->setFrameSize(frameWidth, frameHeight);
    // setFrameSize returns nothing, but when it refuses a size or cannot make the framebuffer it
    // leaves the old width in place. A width that differs from the one asked for therefore means
    // failure.
    if (headless->renderer_->frameWidth() != frameWidth) {
        error = "cannot make an offscreen frame of " + std::to_string(frameWidth) + " x " +
                std::to_string(frameHeight) + " pixels";
        return nullptr;
    }
    return headless;
}

EglHeadlessContext::~EglHeadlessContext() {
    auto display = static_cast<EGLDisplay>(display_);
    auto context = static_cast<EGLContext>(context_);
    const EGLDisplay previousDisplay = eglGetCurrentDisplay();
    const EGLContext previous = eglGetCurrentContext();
    const EGLSurface previousDraw = eglGetCurrentSurface(EGL_DRAW);
    const EGLSurface previousRead = eglGetCurrentSurface(EGL_READ);
    // The renderer's GL objects belong to this context, so it is made current to free them;
    // whichever other context was current is current again afterwards.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    // Must happen before eglDestroyContext and while this context is current, because the
    // renderer's destructor deletes GL objects by name.
    renderer_.reset();
    // If this context was itself the current one, or none was, nothing is restored and the thread
    // is left without a context. EGL puts off destroying a context for as long as it is current
    // somewhere.
    if (previous != EGL_NO_CONTEXT && previous != context) {
        eglMakeCurrent(previousDisplay, previousDraw, previousRead, previous);
    } else {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display, context);
}

void EglHeadlessContext::present() { glFlush(); }

bool EglHeadlessContext::saveFrame(const std::string& path) {
    // Target 0 stands for the frame itself, and the size passed is the frame's full size in
    // pixels.
    return saveRenderTargetImage(*renderer_, 0, renderer_->frameWidth(), renderer_->frameHeight(),
                                 ImageFormat::PNG, path);
}

}  // namespace tide

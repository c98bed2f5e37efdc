// Counting the draw calls of a renderer we cannot look into (SDL's), by standing between it
// and EGL: this small library is handed to SDL as its EGL library (SDL_VIDEO_EGL_DRIVER), it
// passes every EGL call on to the system's libEGL, and the GL entry points SDL asks for
// through eglGetProcAddress come back wrapped where they draw.
#pragma once

#include <cstdint>

extern "C" {
// Draw calls (glDrawArrays and glDrawElements) made through the wrapped entry points.
uint64_t benchGlDrawCalls();
}

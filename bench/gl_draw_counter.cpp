/*
 * Exports its own eglGetProcAddress, which forwards each lookup to the system's libEGL and swaps
 * the two draw functions for counting wrappers. The wrappers add to one shared counter and then
 * call the real function, whose address was saved during the lookup.
 */
#include "gl_draw_counter.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <atomic>
#include <cstring>

namespace {

std::atomic<uint64_t> drawCalls{0};

using GetProcAddress = __eglMustCastToProperFunctionPointerType (*)(const char*);
using DrawArrays = void (*)(GLenum, GLint, GLsizei);
using DrawElements = void (*)(GLenum, GLsizei, GLenum, const void*);

// The system's eglGetProcAddress, found in libEGL itself rather than in this library.
GetProcAddress systemGetProcAddress() {
    // The static runs the lookup once, on first use, and keeps the result, a null one included.
    static const GetProcAddress get = [] {
        void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
        return egl ? reinterpret_cast<GetProcAddress>(dlsym(egl, "eglGetProcAddress")) : nullptr;
    }();
    return get;
}

// Filled in before the matching wrapper is handed out, so a caller who got the wrapper from
// eglGetProcAddress never reaches a null pointer.
DrawArrays realDrawArrays = nullptr;
DrawElements realDrawElements = nullptr;

void countedDrawArrays(GLenum mode, GLint first, GLsizei count) {
    // Relaxed order is enough: the total must be exact, but no other data is synchronised through
    // it.
    drawCalls.fetch_add(1, std::memory_order_relaxed);
    realDrawArrays(mode, first, count);
}

void countedDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    drawCalls.fetch_add(1, std::memory_order_relaxed);
    realDrawElements(mode, count, type, indices);
}

}  // namespace

extern "C" {

uint64_t benchGlDrawCalls() { return drawCalls.load(std::memory_order_relaxed); }

__attribute__((visibility("default"))) __eglMustCastToProperFunctionPointerType eglGetProcAddress(
    const char* name) {
    GetProcAddress get = systemGetProcAddress();
    if (get == nullptr) return nullptr;
    auto found = get(name);
    if (found == nullptr) return nullptr;
    if (std::strcmp(name, "glDrawArrays") == 0) {
        realDrawArrays = reinterpret_cast<DrawArrays>(found);
        return reinterpret_cast<__eglMustCastToProperFunctionPointerType>(&countedDrawArrays);
    }
    if (std::strcmp(name, "glDrawElements") == 0) {
        realDrawElements = reinterpret_cast<DrawElements>(found);
        return reinterpret_cast<__eglMustCastToProperFunctionPointerType>(&countedDrawElements);
    }
    return found;
}

}  // extern "C"

#include "backends/sdl_log.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "base/log.h"

namespace tide {

namespace {

void fromSdl(void*, int category, SDL_LogPriority priority, const char* message) {
    logMessage(LogLevel::Debug, "sdl", "(category %d, priority %d) %s", category, static_cast<int>(priority),
               message ? message : "");
}

// ALSA's error handler, as <alsa/error.h> declares it. libasound is the one SDL loads for
// its ALSA driver: the same library, so the handler set here is the one it calls.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void fromAlsa(const char* file, int line, const char* function, int, const char* format, ...) {
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format ? format : "", arguments);
    va_end(arguments);
    logMessage(LogLevel::Debug, "alsa", "%s:%d (%s) %s", file ? file : "?", line, function ? function : "?", text);
}

void routeAlsaLog() {
    // Kept loaded for the rest of the process, as the handler must stay in place.
    static void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA here, so nothing to quiet
    auto set = reinterpret_cast<SetAlsaErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(&fromAlsa);
}

}  // namespace

void routeSdlLogToEngineLog() {
    SDL_LogSetOutputFunction(&fromSdl, nullptr);
    routeAlsaLog();
}

}  // namespace tide

/*
 * Passes the text to the base class before trying the dialog, so a dialog that fails costs only a
 * warning.
 */
#include "backends/sdl_message_box.h"

#include <SDL.h>

#include "base/log.h"

namespace tide {

void SdlMessageBox::show(const std::string& text, const std::string& title) {
    LogMessageBox::show(text, title);
    if (!window_) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_) != 0) {
        TIDE_LOG_WARN("cannot show the message box: %s", SDL_GetError());
    }
}

}  // namespace tide

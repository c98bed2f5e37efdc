// The message box of the desktop player: a log line always, and SDL's simple dialog over the
// window while there is one.
#pragma once

#include "platform/log_message_box.h"

struct SDL_Window;

namespace tide {

class SdlMessageBox : public LogMessageBox {
public:
    // The window the dialog belongs to; null (headless, or before the window opens) logs only.
    void setWindow(SDL_Window* window) { window_ = window; }

    void show(const std::string& text, const std::string& title) override;

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace tide

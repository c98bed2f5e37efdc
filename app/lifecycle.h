// The app's trips to the background and back. A window that is minimised and loses focus
// sends the app away once; restoring it brings it back once. Each trip is told to the
// application and written to the trace as "background" or "foreground".
#pragma once

#include "platform/application.h"
#include "trace.h"

namespace player {

class Lifecycle {
public:
    Lifecycle(tide::Application& application, Trace& trace) : application_(application), trace_(trace) {}

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

private:
    tide::Application& application_;
    Trace& trace_;
    bool inBackground_ = false;
};

}  // namespace player

// Where the player meets the game: the one place that makes the application object, and what
// the player offers the game to talk to the host through.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host_callbacks.h"
#include "platform/application.h"

namespace player {

struct GameConnection {
    // The game connects the callbacks it answers ("ScaleMyView", "getMountFilePath", ...);
    // a script's `host NAME ARG` lines arrive there.
    HostCallbacks& hostCallbacks;
    // The desktop host calls this for each call the game makes to the host, with the method
    // name as the host sees it and its arguments; it becomes a "host" line of the trace.
    std::function<void(const std::string& method, const std::vector<std::string>& arguments)> reportHostCall;
    // The game asks to be left (see DesktopHost); empty when there is no window to close.
    std::function<void()> leave;
    // Where shared pictures go ("": the user's pictures folder).
    std::string sharedFolder;
};

// Makes the application the player runs: the game, with the desktop host. `connection` lasts
// for this call only; what it refers to outlives the application, so the game keeps the
// callbacks' table and copies the reporter.
std::unique_ptr<tide::Application> createApplication(GameConnection& connection);

// The names of the callbacks the game answers, in alphabetical order.
std::vector<std::string> hostCallbackNames();

}  // namespace player

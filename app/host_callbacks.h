// The callbacks a host activity makes into the game ("ScaleMyView", "getMountFilePath",
// "saveShareCallback", ...), by the name the host calls them. The game connects a handler for
// each it answers; the player delivers them from a script's `host NAME [ARG]` lines, on the
// main thread between frames, as a device host would.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace player {

class HostCallbacks {
public:
    using Handler = std::function<void(const std::string& argument)>;

    // Connects (or replaces) the handler of a callback.
    void connect(const std::string& name, Handler handler);

    // Runs the handler of `name`; a name nothing is connected to is logged and ignored, as a
    // host's call to a missing native method would be. Returns whether a handler ran.
    bool deliver(const std::string& name, const std::string& argument) const;

    // The names connected, in alphabetical order.
    std::vector<std::string> names() const;

private:
    std::map<std::string, Handler> handlers_;
};

}  // namespace player

// The host of the desktop player: the part of the Android host a desktop can play.
//
// Sharing copies the picture the game saved in its writable folder into the user's pictures,
// $XDG_PICTURES_DIR/Shellora/ (or ~/Pictures/Shellora/), under a time-stamped name, and then
// tells the game it is done (saveShareCallback) on the next frame, as a device's host does
// when its share sheet closes. Advertisements, the language code, the task bar, the
// multi-touch switch and analytics have nothing to act on here and are only logged. Every call
// the host answers is reported, with the method name and the arguments as the Java side would
// receive them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host_bridge.h"

namespace host {

class DesktopHost : public HostBridge {
public:
    using Observer = std::function<void(const std::string& method, const std::vector<std::string>& arguments)>;
    // Delivers a callback to the game by its name, with its text argument.
    using CallbackDelivery = std::function<void(const std::string& name, const std::string& argument)>;

    DesktopHost(Observer observer, CallbackDelivery deliver);
    // Callbacks still waiting for their frame are dropped.
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

protected:
    CallResult invoke(const HostCall& call) override;

private:
    struct Method {
        HostClass role;
        std::string name;
        std::string signature;
        void (DesktopHost::*act)(const HostCall& call);
    };

    const Method* find(const HostCall& call) const;
    void share(const HostCall& call);
    void logOnly(const HostCall& call);
    void callBackNextFrame(const std::string& name);

    Observer observer_;
    CallbackDelivery deliver_;
    std::vector<Method> methods_;
};

// Where shared pictures go: $XDG_PICTURES_DIR/Shellora, or ~/Pictures/Shellora when that is
// unset or not absolute; "" when neither can be told.
std::string sharedPicturesFolder();

}  // namespace host

// The host of the desktop player: the part of the Android host a desktop can play.
//
// Sharing copies the picture the game saved in its writable folder into the user's pictures
// (Shellora/ in the pictures folder the XDG user dirs name), or into the folder the player
// gives, under a time-stamped name that ends in what the picture holds (".jpg" for JPEG data,
// whatever the game named it), and then tells the game it is done (saveShareCallback) on the
// next frame, as a device's host does when its share sheet closes. The name is claimed in one
// step that never replaces a file, so players sharing at the same moment each keep their own
// picture. The activity asked for from the main menu's back key (getInstance) is the way out
// of the game: the desktop host closes the window. Advertisements, the language code, the task
// bar, the multi-touch switch and analytics have nothing to act on here and are only logged, at
// the debug level. Every call the host answers is reported, with the method name and the
// arguments as the Java side would receive them.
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

    // `close` ends the game as closing its window does (nothing: there is no window to close);
    // `sharedFolder` is where shared pictures go ("": sharedPicturesFolder()).
    DesktopHost(Observer observer, CallbackDelivery deliver, std::function<void()> close = {},
                std::string sharedFolder = {});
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
    void leave(const HostCall& call);
    void callBackNextFrame(const std::string& name);

    Observer observer_;
    CallbackDelivery deliver_;
    std::function<void()> close_;
    std::string sharedFolder_;
    std::vector<Method> methods_;
};

// Where shared pictures go: Shellora/ in the user's pictures folder (see user_folders.h);
// "" when that cannot be told.
std::string sharedPicturesFolder();
// How the name of every picture shared there begins.
inline constexpr const char* kSharedPicturePrefix = "Shellora ";

}  // namespace host

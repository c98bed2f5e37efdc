#include "game_entry.h"

#include <algorithm>

#include "AppDelegate.h"
#include "NativeCallbacks.h"
#include "desktop/desktop_host.h"

namespace player {

namespace {

// The game as the player runs it: its application object, talking to the desktop host for
// as long as it lives, and answering the callbacks the host (or a script) makes by name.
class PlayedGame : public AppDelegate {
public:
    explicit PlayedGame(GameConnection& connection)
        : host_(connection.reportHostCall, [&callbacks = connection.hostCallbacks](const std::string& name,
                                                                                   const std::string& argument) {
              callbacks.deliver(name, argument);
          }, connection.leave, connection.sharedFolder) {
        for (const NativeCallbacks::Named& callback : NativeCallbacks::byName()) {
            connection.hostCallbacks.connect(callback.name, callback.deliver);
        }
        host::installHostBridge(&host_);
    }
    ~PlayedGame() override { host::installHostBridge(nullptr); }

private:
    host::DesktopHost host_;
};

}  // namespace

std::unique_ptr<tide::Application> createApplication(GameConnection& connection) {
    return std::make_unique<PlayedGame>(connection);
}

std::vector<std::string> hostCallbackNames() {
    std::vector<std::string> names;
    for (const NativeCallbacks::Named& callback : NativeCallbacks::byName()) names.push_back(callback.name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace player

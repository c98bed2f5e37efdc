/*
 * Keeps one handler per name in a sorted map and calls it directly, on the caller's thread, when
 * that name is delivered.
 */
#include "host_callbacks.h"

#include "base/log.h"

namespace player {

void HostCallbacks::connect(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }

bool HostCallbacks::deliver(const std::string& name, const std::string& argument) const {
    auto found = handlers_.find(name);
    // A name connected with an empty handler counts as not connected here, though names() still
    // lists it.
    if (found == handlers_.end() || !found->second) {
        tide::logMessage(tide::LogLevel::Warning, "player", "host callback \"%s\" is not connected; ignored",
                         name.c_str());
        return false;
    }
    found->second(argument);
    return true;
}

std::vector<std::string> HostCallbacks::names() const {
    std::vector<std::string> connected;
    for (const auto& [name, handler] : handlers_) connected.push_back(name);
    return connected;
}

}  // namespace player

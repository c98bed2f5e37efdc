// A host that has every method the game calls and writes each call down, as
// "Activity.call_multilang(Ljava/lang/String;)V [19]", also into `journal` when given one.
// Methods named in `missing` are ones the host lacks; those in `throwing` are called and throw.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "host_bridge.h"

namespace game_test {

class RecordingHost : public host::HostBridge {
public:
    RecordingHost() { host::installHostBridge(this); }
    ~RecordingHost() override { host::installHostBridge(nullptr); }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    std::vector<std::string> calls;
    std::set<std::string> missing;
    std::set<std::string> throwing;
    std::vector<std::string>* journal = nullptr;

protected:
    host::CallResult invoke(const host::HostCall& call) override {
        if (missing.count(call.method)) return host::CallResult::NotFound;
        std::string line = std::string(roleOf(call.role)) + "." + call.method + call.signature + " [";
        for (std::size_t i = 0; i < call.arguments.size(); ++i) {
            line += (i ? ", " : "") + host::argumentText(call.arguments[i]);
        }
        calls.push_back(line + "]");
        if (journal) journal->push_back("host " + calls.back());
        return throwing.count(call.method) ? host::CallResult::Threw : host::CallResult::Called;
    }

private:
    static const char* roleOf(host::HostClass role) {
        switch (role) {
            case host::HostClass::Activity: return "Activity";
            case host::HostClass::Bridge: return "Bridge";
            case host::HostClass::SurfaceView: return "SurfaceView";
            case host::HostClass::EngineActivity: return "EngineActivity";
            case host::HostClass::VideoActivity: return "VideoActivity";
            case host::HostClass::Analytics: return "Analytics";
        }
        return "?";
    }
};

}  // namespace game_test

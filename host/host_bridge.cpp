/*
 * Checks the game's calls into Java and passes them to the installed host. callStatic parses the
 * signature and compares the arguments with it before it reaches invoke, so a host can rely on
 * arguments of the declared count and types. One process-wide pointer names the host and starts at
 * one that finds no method, so callers need no null check.
 */
#include "host_bridge.h"

#include "base/log.h"

namespace host {

namespace {

const char* const kTag = "host";

class NoHost : public HostBridge {
protected:
    CallResult invoke(const HostCall&) override { return CallResult::NotFound; }
};

HostBridge& noHost() {
    static NoHost none;
    return none;
}

// Returns a reference to the pointer itself, so that installHostBridge can assign through it.
// Being a local static, it is set up on first use, whatever the order of static initialisation.
HostBridge*& installed() {
    static HostBridge* bridge = &noHost();
    return bridge;
}

// The held type must match exactly: an int does not pass for a boolean. Void and Object match no
// argument, so a signature with an object parameter other than a string is refused.
bool fits(JavaType type, const HostArgument& argument) {
    switch (type) {
        case JavaType::String: return std::holds_alternative<std::string>(argument);
        case JavaType::Int: return std::holds_alternative<int>(argument);
        case JavaType::Boolean: return std::holds_alternative<bool>(argument);
        case JavaType::Void:
        case JavaType::Object: break;
    }
    return false;
}

bool argumentsFit(const JniSignature& types, const std::vector<HostArgument>& arguments) {
    // Equal counts keep the index below valid for both lists.
    if (types.parameters.size() != arguments.size()) return false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!fits(types.parameters[i], arguments[i])) return false;
    }
    return true;
}

}  // namespace

const std::string& classPath(HostClass role) {
    // The role's numeric value is the index, so the paths must stand in the order of the HostClass
    // enumerators.
    static const std::string paths[] = {SHELLORA_HOST_ACTIVITY_CLASS,  SHELLORA_HOST_BRIDGE_CLASS,
                                        SHELLORA_SURFACE_VIEW_CLASS,   SHELLORA_ENGINE_ACTIVITY_CLASS,
                                        SHELLORA_VIDEO_ACTIVITY_CLASS, SHELLORA_ANALYTICS_CLASS};
    return paths[static_cast<int>(role)];
}

const char* roleName(HostClass role) {
    switch (role) {
        case HostClass::Activity: return "host activity";
        case HostClass::Bridge: return "bridge";
        case HostClass::SurfaceView: return "surface view";
        case HostClass::EngineActivity: return "engine activity";
        case HostClass::VideoActivity: return "video activity";
        case HostClass::Analytics: return "analytics";
    }
    return "?";
}

CallResult HostBridge::callStatic(HostClass role, const std::string& method, const std::string& signature,
                                  const std::vector<HostArgument>& arguments) {
    std::optional<JniSignature> types = parseJniSignature(signature);
    if (!types) {
        tide::logMessage(tide::LogLevel::Error, kTag, "%s.%s: signature \"%s\" cannot be called through the bridge",
                         classPath(role).c_str(), method.c_str(), signature.c_str());
        return CallResult::NotMade;
    }
    if (!argumentsFit(*types, arguments)) {
        tide::logMessage(tide::LogLevel::Error, kTag, "%s.%s%s: given %zu arguments that do not fit; not called",
                         classPath(role).c_str(), method.c_str(), signature.c_str(), arguments.size());
        return CallResult::NotMade;
    }
    // The parsed types are moved only here, after argumentsFit has read them.
    return invoke({role, method, signature, std::move(*types), arguments});
}

HostBridge& hostBridge() { return *installed(); }

// The bridge is borrowed, not owned: it must outlive its use here, and installing null before
// destroying it brings back the empty host.
void installHostBridge(HostBridge* bridge) { installed() = bridge ? bridge : &noHost(); }

std::string argumentText(const HostArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return *text;
    if (const auto* number = std::get_if<int>(&argument)) return std::to_string(*number);
    return std::get<bool>(argument) ? "true" : "false";
}

}  // namespace host

// The bridge to the host: the Android activity and its companion classes, which own
// advertising, sharing, the gallery, the language code, the multi-touch switch and analytics.
//
// The game reaches them the one way JNI offers: a static method looked up on a class by its
// name and its JNI signature, then called. A method the host does not have is not an error:
// the call does nothing and reports that it was not found, and the game goes on; one that
// throws is reported as such.
//
// Two real bridges implement it: JNI inside the Android host (host/jni), and the desktop
// host of the player (host/desktop). Until one is installed, the bridge in use finds nothing.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "jni_signature.h"

namespace host {

// The host classes by the part they play.
enum class HostClass { Activity, Bridge, SurfaceView, EngineActivity, VideoActivity, Analytics };

// The class path of each ("com/shellora/app/ShelloraActivity"), as the build sets them.
const std::string& classPath(HostClass role);
const char* roleName(HostClass role);

// What a host method can be given: Java's String, int and boolean.
using HostArgument = std::variant<std::string, int, bool>;

// How a call went.
enum class CallResult {
    Called,    // found, called, and returned
    NotFound,  // the host has no such class or method
    Threw,     // found and called, and it threw an exception (cleared)
    NotMade,   // never made: arguments that do not fit, or no way into the host from here
};

// One call, its signature already read.
struct HostCall {
    HostClass role;
    std::string method;
    std::string signature;
    JniSignature types;
    std::vector<HostArgument> arguments;
};

class HostBridge {
public:
    virtual ~HostBridge() = default;

    // Calls the static `method` of the class of `role`, whose JNI `signature` must take
    // `arguments` in kind and number. A signature the bridge cannot read or arguments that
    // do not fit it are logged and not sent.
    CallResult callStatic(HostClass role, const std::string& method, const std::string& signature,
                          const std::vector<HostArgument>& arguments = {});

protected:
    // Makes a call whose arguments fit its signature.
    virtual CallResult invoke(const HostCall& call) = 0;
};

// The bridge installed, or one that finds no method at all.
HostBridge& hostBridge();
// Installs a bridge (the caller keeps it alive while installed); nullptr puts back the one
// that finds nothing.
void installHostBridge(HostBridge* bridge);

// The Java form of an argument as the host receives it, for logs and traces: a string as it
// is, an int in decimal, a boolean as "true" or "false".
std::string argumentText(const HostArgument& argument);

}  // namespace host

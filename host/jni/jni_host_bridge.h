// The host bridge inside the Android host: each call looks up the host class by its class
// path and the static method by name and signature, converts the arguments, calls, and
// releases every local reference it made. A class or method the host lacks is reported as not
// found, an exception the call throws as thrown; either is cleared and logged, so the game
// never returns to Java with an exception pending.
#pragma once

#include <jni.h>

#include <functional>
#include <string>

#include "host_bridge.h"

namespace host {

class JniHostBridge : public HostBridge {
public:
    using ClassPaths = std::function<std::string(HostClass role)>;

    // `classPaths` names each role's class; by default, the paths the build sets.
    explicit JniHostBridge(JavaVM* vm, ClassPaths classPaths = defaultClassPaths());

    static ClassPaths defaultClassPaths();

protected:
    CallResult invoke(const HostCall& call) override;

private:
    // The calling thread's environment, or null on a thread Java did not start or attach.
    // The game calls from the engine's thread, which Java runs; a thread of its own would
    // have to detach before it ends, so the bridge never attaches one.
    JNIEnv* environment();
    CallResult callWithin(JNIEnv* env, const HostCall& call);

    JavaVM* vm_;
    ClassPaths classPaths_;
};

}  // namespace host

// What the Java side calls in the library: JNI_OnLoad, the engine activity's start, frame and
// lifecycle entries, and the game's callbacks as native methods of the host's bridge class.
// Their names follow JNI's rule for the class paths the build sets: the mangled paths come
// in as SHELLORA_JNI_BRIDGE and SHELLORA_JNI_ENGINE_ACTIVITY.
#include <jni.h>

#include <cmath>
#include <memory>

#include "AppDelegate.h"
#include "NativeCallbacks.h"
#include "base/log.h"
#include "jni/java_string.h"
#include "jni/jni_host_bridge.h"
#include "scene/director.h"

#define SHELLORA_PASTE(a, b, c) a##b##c
#define SHELLORA_NATIVE_NAME(a, b, c) SHELLORA_PASTE(a, b, c)
#define BRIDGE_NATIVE(name) SHELLORA_NATIVE_NAME(Java_, SHELLORA_JNI_BRIDGE, _##name)
#define ENGINE_NATIVE(name) SHELLORA_NATIVE_NAME(Java_, SHELLORA_JNI_ENGINE_ACTIVITY, _##name)

namespace {

const char* const kTag = "host";

struct NativeSide {
    ~NativeSide() { host::installHostBridge(nullptr); }

    std::unique_ptr<host::JniHostBridge> bridge;
    std::unique_ptr<AppDelegate> application;
    bool inBackground = false;
};

NativeSide& native() {
    static NativeSide side;
    return side;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    native().bridge = std::make_unique<host::JniHostBridge>(vm);
    host::installHostBridge(native().bridge.get());
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    host::installHostBridge(nullptr);
    native().bridge.reset();
}

// --- the engine activity -----------------------------------------------------------------

JNIEXPORT void JNICALL ENGINE_NATIVE(nativeStart)(JNIEnv* env, jclass, jstring deviceLocale) {
    NativeSide& side = native();
    if (side.application) {
        tide::logMessage(tide::LogLevel::Warning, kTag, "nativeStart: the game is running already");
        return;
    }
    side.application = std::make_unique<AppDelegate>();
    side.application->setCurrentLanguageCode(host::fromJavaString(env, deviceLocale));
    if (!side.application->applicationDidFinishLaunching()) {
        tide::logMessage(tide::LogLevel::Error, kTag, "nativeStart: the game did not start");
    }
}

JNIEXPORT void JNICALL ENGINE_NATIVE(nativeRender)(JNIEnv*, jclass, jfloat seconds) {
    if (!native().application) return;
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        tide::logMessage(tide::LogLevel::Error, kTag, "nativeRender: frame time %g refused",
                         static_cast<double>(seconds));
        return;
    }
    tide::Director::getInstance()->mainLoop(seconds);
}

JNIEXPORT void JNICALL ENGINE_NATIVE(nativeOnPause)(JNIEnv*, jclass) {
    NativeSide& side = native();
    if (!side.application || side.inBackground) return;
    side.inBackground = true;
    side.application->applicationDidEnterBackground();
}

JNIEXPORT void JNICALL ENGINE_NATIVE(nativeOnResume)(JNIEnv*, jclass) {
    NativeSide& side = native();
    if (!side.application || !side.inBackground) return;
    side.inBackground = false;
    side.application->applicationWillEnterForeground();
}

// --- the game's callbacks, on the bridge class -------------------------------------------

JNIEXPORT void JNICALL BRIDGE_NATIVE(ScaleMyView)(JNIEnv* env, jclass, jstring text) {
    NativeCallbacks::ScaleMyView(host::fromJavaString(env, text));
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(getMountFilePath)(JNIEnv* env, jclass, jstring path) {
    NativeCallbacks::getMountFilePath(host::fromJavaString(env, path));
}

JNIEXPORT jstring JNICALL BRIDGE_NATIVE(getKeyValue)(JNIEnv* env, jclass) {
    return host::toJavaString(env, NativeCallbacks::getKeyValue());
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(isAdColonyAdAvailable)(JNIEnv*, jclass) {
    NativeCallbacks::isAdColonyAdAvailable();
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(AdColonyVideoShown)(JNIEnv*, jclass) { NativeCallbacks::AdColonyVideoShown(); }

JNIEXPORT void JNICALL BRIDGE_NATIVE(saveShareCallback)(JNIEnv*, jclass) { NativeCallbacks::saveShareCallback(); }

JNIEXPORT void JNICALL BRIDGE_NATIVE(chartBoostClosed)(JNIEnv*, jclass) { NativeCallbacks::chartBoostClosed(); }

JNIEXPORT void JNICALL BRIDGE_NATIVE(chartBoostFailed)(JNIEnv*, jclass) { NativeCallbacks::chartBoostFailed(); }

JNIEXPORT void JNICALL BRIDGE_NATIVE(interstialAdClosed)(JNIEnv*, jclass) { NativeCallbacks::interstialAdClosed(); }

}  // extern "C"

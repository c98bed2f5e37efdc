// What the Java side calls in the library: JNI_OnLoad, the engine activity's natives, and the
// game's callbacks as native methods of the host's bridge class. Their names follow JNI's
// rule for the class paths the build sets: the mangled paths come in as SHELLORA_JNI_BRIDGE
// and SHELLORA_JNI_ENGINE_ACTIVITY.
#include <jni.h>

#include <memory>

#include "NativeCallbacks.h"
#include "base/log.h"
#include "jni/android_game.h"
#include "jni/java_string.h"
#include "jni/jni_host_bridge.h"
#include "jni/logcat_sink.h"

#define SHELLORA_PASTE(a, b, c) a##b##c
// The extra step makes the preprocessor expand SHELLORA_JNI_BRIDGE and
// SHELLORA_JNI_ENGINE_ACTIVITY before they are pasted. An operand of ## is taken as written, so
// using SHELLORA_PASTE directly would export a symbol with the macro's own name in it.
#define SHELLORA_NATIVE_NAME(a, b, c) SHELLORA_PASTE(a, b, c)
// If the build sets SHELLORA_JNI_BRIDGE to com_example_Bridge, BRIDGE_NATIVE(getKeyValue) becomes
// Java_com_example_Bridge_getKeyValue. JNI writes an underscore inside a Java method name as _1,
// so a native with one in its name would have to be spelled that way here.
#define BRIDGE_NATIVE(name) SHELLORA_NATIVE_NAME(Java_, SHELLORA_JNI_BRIDGE, _##name)
#define ENGINE_NATIVE(name) SHELLORA_NATIVE_NAME(Java_, SHELLORA_JNI_ENGINE_ACTIVITY, _##name)

namespace {

// Owns the bridge for the life of the library. A destructor's body runs before the members are
// destroyed, so the installed pointer is cleared while the bridge still exists.
struct InstalledBridge {
    ~InstalledBridge() { host::installHostBridge(nullptr); }
    std::unique_ptr<host::JniHostBridge> bridge;
};

// Built on first use and returned by reference, so that JNI_OnLoad can fill the pointer and
// JNI_OnUnload can empty it.
std::unique_ptr<host::JniHostBridge>& bridge() {
    static InstalledBridge installed;
    return installed.bridge;
}

// The host's callbacks change the running scene: once the game runs, only on its thread.
bool heard(const char* callback) { return host::androidGame().acceptsHostCallback(callback); }

}  // namespace

extern "C" {

// The VM runs this while it loads the library. The log sink goes in first, so that whatever is
// logged from here on reaches logcat.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    tide::setLogSink(host::writeToLogcat);
    bridge() = std::make_unique<host::JniHostBridge>(vm);
    // The host is given a plain pointer; ownership stays with bridge().
    host::installHostBridge(bridge().get());
    // The bridge asks GetEnv for this same version, so the two should change together.
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    // Uninstalled before it is freed, otherwise the host would be left with a pointer to a
    // destroyed bridge.
    host::installHostBridge(nullptr);
    bridge().reset();
}

// --- the engine activity, on its GL thread -----------------------------------------------

JNIEXPORT void JNICALL ENGINE_NATIVE(nativeStart)(JNIEnv* env, jclass, jstring deviceLocale, jstring filesDir,
                                                  jstring assetsDir, jint widthPixels, jint heightPixels) {
    // The Java strings are local references, valid only until this native returns, so they are
    // converted here and the game receives C++ strings.
    host::androidGame().start(env, {host::fromJavaString(env, deviceLocale), host::fromJavaString(env, filesDir),
                                    host::fromJavaString(env, assetsDir), widthPixels, heightPixels});
}

JNIEXPORT void JNICALL ENGINE_NATIVE(nativeSurfaceCreated)(JNIEnv*, jclass) { host::androidGame().surfaceCreated(); }

JNIEXPORT void JNICALL ENGINE_NATIVE(nativeSurfaceChanged)(JNIEnv*, jclass, jint widthPixels, jint heightPixels) {
    host::androidGame().surfaceChanged(widthPixels, heightPixels);
}

JNIEXPORT void JNICALL ENGINE_NATIVE(nativeRender)(JNIEnv*, jclass, jfloat seconds) {
    host::androidGame().render(seconds);
}

JNIEXPORT void JNICALL ENGINE_NATIVE(nativeTouch)(JNIEnv*, jclass, jint action, jint pointerId, jfloat x, jfloat y) {
    host::androidGame().touch(action, pointerId, x, y);
}

JNIEXPORT void JNICALL ENGINE_NATIVE(nativeKeyUp)(JNIEnv*, jclass, jint keyCode) { host::androidGame().keyUp(keyCode); }

JNIEXPORT void JNICALL ENGINE_NATIVE(nativeOnPause)(JNIEnv*, jclass) { host::androidGame().pause(); }

JNIEXPORT void JNICALL ENGINE_NATIVE(nativeOnResume)(JNIEnv*, jclass) { host::androidGame().resume(); }

JNIEXPORT void JNICALL ENGINE_NATIVE(nativeLowMemory)(JNIEnv*, jclass) { host::androidGame().lowMemory(); }

// --- the game's callbacks, on the bridge class -------------------------------------------

JNIEXPORT void JNICALL BRIDGE_NATIVE(ScaleMyView)(JNIEnv* env, jclass, jstring text) {
    // The check comes before the conversion, so a refused callback is dropped without its text
    // being read.
    if (heard("ScaleMyView")) NativeCallbacks::ScaleMyView(host::fromJavaString(env, text));
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(getMountFilePath)(JNIEnv* env, jclass, jstring path) {
    if (heard("getMountFilePath")) NativeCallbacks::getMountFilePath(host::fromJavaString(env, path));
}

// Returns a value to Java and does not ask heard(), so the call goes through whether or not the
// game is accepting callbacks at that moment.
JNIEXPORT jstring JNICALL BRIDGE_NATIVE(getKeyValue)(JNIEnv* env, jclass) {
    return host::toJavaString(env, NativeCallbacks::getKeyValue());
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(isAdColonyAdAvailable)(JNIEnv*, jclass) {
    if (heard("isAdColonyAdAvailable")) NativeCallbacks::isAdColonyAdAvailable();
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(AdColonyVideoShown)(JNIEnv*, jclass) {
    if (heard("AdColonyVideoShown")) NativeCallbacks::AdColonyVideoShown();
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(saveShareCallback)(JNIEnv*, jclass) {
    if (heard("saveShareCallback")) NativeCallbacks::saveShareCallback();
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(chartBoostClosed)(JNIEnv*, jclass) {
    if (heard("chartBoostClosed")) NativeCallbacks::chartBoostClosed();
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(chartBoostFailed)(JNIEnv*, jclass) {
    if (heard("chartBoostFailed")) NativeCallbacks::chartBoostFailed();
}

// The spelling is part of the exported symbol. Changing it on one side only would leave the Java
// method without its native, and calling it would throw UnsatisfiedLinkError.
JNIEXPORT void JNICALL BRIDGE_NATIVE(interstialAdClosed)(JNIEnv*, jclass) {
    if (heard("interstialAdClosed")) NativeCallbacks::interstialAdClosed();
}

}  // extern "C"

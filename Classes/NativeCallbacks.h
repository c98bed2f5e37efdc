// The callbacks the host makes into the game, on the engine's main thread. Under JNI they
// are the native methods of the host's bridge class; in the player, a script's `host NAME ARG`
// lines; both come here.
#pragma once

#include <string>
#include <vector>

class NativeCallbacks {
public:
    NativeCallbacks() = delete;

    // The host asks for a view scale of n + 1 percent, n in decimal text. Before any scene
    // runs it is only kept (and the host told to remove its task bar); it is applied when
    // asked again while a scene runs, and every scene made after takes it. Text that is not a
    // number from 49 to 99 (a game squashed into less than half the screen) is logged and
    // ignored.
    static void ScaleMyView(const std::string& text);
    // The host mounted the expansion file at `path`: from now on assets are looked up only in
    // `path` + "/QYX".
    static void getMountFilePath(const std::string& path);
    // The key the host's expansion-file extractor needs: three decimal digits.
    static std::string getKeyValue();
    // A video advertisement became available, or was shown to its end.
    static void isAdColonyAdAvailable();
    static void AdColonyVideoShown();
    // Sharing, or a full-screen advertisement, is over and the game has the screen again.
    static void saveShareCallback();
    static void chartBoostClosed();
    static void chartBoostFailed();  // and falls back on the interstitial
    static void interstialAdClosed();

    // Every callback by the name the host calls it, taking its text argument (those without
    // one ignore it), for hosts that deliver them by name.
    struct Named {
        const char* name;
        void (*deliver)(const std::string& argument);
    };
    static const std::vector<Named>& byName();
};

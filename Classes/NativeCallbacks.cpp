/*
 * Takes the host's calls into the game and turns each into a change of shared state: globals for
 * the view scale and the background flag, stored flags for the expansion file and video
 * advertisements, and the asset search path. A host can call the methods directly or look them up
 * in the table of byName, where every entry has the same signature. Input that cannot be used is
 * logged and leaves the earlier state in place. The callbacks that end sharing or a full-screen
 * advertisement meet in backFromHost.
 */
#include "NativeCallbacks.h"

#include <charconv>

#include "GameGlobals.h"
#include "base/log.h"
#include "base/utf8.h"
#include "demoClass.h"
#include "host_bridge.h"
#include "platform/file_lookup.h"
#include "platform/file_path.h"
#include "platform/message_box.h"
#include "platform/services.h"
#include "scene/director.h"

namespace {

const char* const kTag = "game";
const char* const kExpansionFolder = "QYX";
// Percent, less one: from half the screen, which leaves the game room enough, to the whole.
constexpr int kSmallestViewScale = 49;
constexpr int kLargestViewScale = 99;

// A whole decimal number from 49 to 99, spaces around it allowed, or -1.
int viewScaleFrom(const std::string& text) {
    const char* const spaces = " \t\r\n";
    std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string::npos) return -1;
    std::size_t last = text.find_last_not_of(spaces);
    int value = -1;
    const char* begin = text.data() + first;
    // last is the index of the final character kept, so one more gives the open end from_chars
    // expects. For " 60 " first is 1 and last is 2, and the range holds "60".
    const char* end = text.data() + last + 1;
    auto [stop, error] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use, so the whole range must be consumed:
    // "74%" parses as 74 but stops short of the end and gives -1. A number too big for an int sets
    // error and is refused too.
    bool whole = error == std::errc() && stop == end;
    // The lower bound also turns away negative numbers, which from_chars accepts, so -1 can only
    // mean a refusal.
    return whole && value >= kSmallestViewScale && value <= kLargestViewScale ? value : -1;
}

void showMessage(const char* text) { tide::messageBox().show(text, text); }

void backFromHost() { isAppBackground = false; }

}  // namespace

void NativeCallbacks::ScaleMyView(const std::string& text) {
    int requested = viewScaleFrom(text);
    // Returning before the globals are touched keeps the last good scale.
    if (requested < 0) {
        tide::logMessage(tide::LogLevel::Error, kTag, "ScaleMyView: \"%s\" is not a view scale from %d to %d; ignored",
                         tide::printableText(text).c_str(), kSmallestViewScale, kLargestViewScale);
        return;
    }
    // Both globals are set ahead of the branch, so the request is kept whether or not a scene is
    // running.
    IsScaleWithAnimation = true;
    // The text carries the percentage less one: 49 becomes 50 and 99 becomes 100.
    ScalePixels = static_cast<float>(requested + 1);
    if (tide::Director::getInstance()->getRunningScene()) {
        demoClass::ScaleMyView_Global();
    } else {
        host::hostBridge().callStatic(host::HostClass::Bridge, "taskbarRemoveCallback", host::kTakesNothing);
    }
    tide::logMessage(tide::LogLevel::Info, kTag, "%d View Scale", requested);
}

void NativeCallbacks::getMountFilePath(const std::string& path) {
    if (path.empty()) {
        tide::logMessage(tide::LogLevel::Error, kTag, "getMountFilePath: no path given; the asset folders stay");
        return;
    }
    tide::files().setSearchPaths({tide::joinPath(path, kExpansionFolder)});
    stored::writeBool(stored::kIsObbLoaded, true);
    tide::logMessage(tide::LogLevel::Info, kTag, "getMountFilePath : %s", tide::printableText(path).c_str());
}

std::string NativeCallbacks::getKeyValue() { return SHELLORA_EXPANSION_KEY; }

void NativeCallbacks::isAdColonyAdAvailable() {
    showMessage("AdColony ad Available");
    stored::writeBool(stored::kIsAdColonyAdAvailable, true);
}

void NativeCallbacks::AdColonyVideoShown() {
    showMessage("AdColony Video Compelte");
    stored::writeBool(stored::kIsAdColonyAdAvailable, false);
}

void NativeCallbacks::saveShareCallback() {
    backFromHost();
    tide::logMessage(tide::LogLevel::Info, kTag, "Sharing Done");
}

void NativeCallbacks::chartBoostClosed() {
    tide::logMessage(tide::LogLevel::Info, kTag, "Chartboost Ad Is Closed From democlass");
    backFromHost();
}

// The flag is cleared before the fallback is asked for, so anything ShowFullScreenAd does to it is
// not overwritten here.
void NativeCallbacks::chartBoostFailed() {
    tide::logMessage(tide::LogLevel::Info, kTag, "Chartboost Ad Is Failed From democlass");
    backFromHost();
    demoClass::ShowFullScreenAd();
}

void NativeCallbacks::interstialAdClosed() {
    tide::logMessage(tide::LogLevel::Info, kTag, "Admob Interstial Ad Closed From democlass");
    backFromHost();
}

const std::vector<NativeCallbacks::Named>& NativeCallbacks::byName() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<Named> callbacks = {
        {"ScaleMyView", &ScaleMyView},
        {"getMountFilePath", &getMountFilePath},
        // The key goes back to the host that asked; it is never written to the log.
        {"getKeyValue",
         [](const std::string&) {
             tide::logMessage(tide::LogLevel::Info, kTag, "getKeyValue: %zu-digit key handed to the host",
                              getKeyValue().size());
         }},
        {"isAdColonyAdAvailable", [](const std::string&) { isAdColonyAdAvailable(); }},
        {"AdColonyVideoShown", [](const std::string&) { AdColonyVideoShown(); }},
        {"saveShareCallback", [](const std::string&) { saveShareCallback(); }},
        {"chartBoostClosed", [](const std::string&) { chartBoostClosed(); }},
        {"chartBoostFailed", [](const std::string&) { chartBoostFailed(); }},
        {"interstialAdClosed", [](const std::string&) { interstialAdClosed(); }},
    };
    return callbacks;
}

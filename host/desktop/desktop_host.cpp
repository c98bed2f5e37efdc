/*
 * Answers the game's calls to its Java host from a table. invoke looks up a call by class role,
 * method name and signature together, reports it to the observer and then runs the handler its row
 * points at, which logs, closes the window or shares a picture. Sharing schedules the game's
 * callback first and then goes through checks that each log and return, so the game is answered
 * however the copy ends. Callbacks wait in the director's scheduler under this object as target,
 * which ties them to the host's lifetime.
 */
#include "desktop/desktop_host.h"

#include <ctime>
#include <filesystem>

#include "base/log.h"
#include "base/utf8.h"
#include "desktop/user_folders.h"
#include "platform/file_lookup.h"
#include "platform/file_path.h"
#include "platform/services.h"
#include "scene/director.h"

namespace host {

namespace {

const char* const kTag = "host";
const char* const kPicturesSubfolder = "Shellora";

// Local time to the second, such as "2026-12-23 14.20.05": 19 characters for a four-digit year,
// which fits the 32-byte buffer with its terminator.
std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &local);
    return text;
}

// However many pictures are shared in one second.
constexpr int kNamesASecond = 1000;

// The extension of what `bytes` hold, or `fallback` when they are neither PNG nor JPEG.
std::string extensionOf(const std::string& bytes, const std::string& fallback) {
    // Neither signature contains a zero byte, so comparing with a C string covers all of it. Data
    // shorter than a signature simply does not match.
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return ".png";
    if (bytes.starts_with("\xFF\xD8\xFF")) return ".jpg";
    return fallback;
}

// Writes `picture` as "Shellora 2026-12-23 14.20.05.png" in `folder`, or the first of " 2",
// " 3", ... after the time that no file has, so two pictures shared in one second both stay;
// the name it got, or "" when it could not be written.
std::string writeUnderFreshName(tide::FileLookup& files, const std::string& folder, const std::string& picture,
                                const std::string& extension) {
    // The time is read once, so every number tried below belongs to the same second even if the
    // clock moves on meanwhile.
    std::string stem = tide::joinPath(folder, std::string(kSharedPicturePrefix) + timeStamp());
    for (int n = 1; n <= kNamesASecond; ++n) {
        std::string name = stem + (n == 1 ? "" : " " + std::to_string(n)) + extension;
        // Taken goes on with the next number of the for loop, while Failed ends the search at
        // once. With n = 1 the name has no number, n = 2 adds " 2", and the last one tried ends in
        // " 1000".
        switch (files.writeFileUnderFreeName(name, picture)) {
            case tide::FreeName::Claimed: return name;
            case tide::FreeName::Taken: continue;
            case tide::FreeName::Failed: return "";
        }
    }
    tide::logMessage(tide::LogLevel::Error, kTag, "share: every name of \"%s\" is taken", stem.c_str());
    return "";
}

}  // namespace

std::string sharedPicturesFolder() {
    // An empty folder is passed on as it is; joining the subfolder to it would hide from share
    // that no pictures folder is known.
    std::string pictures = userPicturesFolder();
    return pictures.empty() ? pictures : tide::joinPath(pictures, kPicturesSubfolder);
}

DesktopHost::DesktopHost(Observer observer, CallbackDelivery deliver, std::function<void()> close,
                         std::string sharedFolder)
    : observer_(std::move(observer)),
      deliver_(std::move(deliver)),
      close_(std::move(close)),
      sharedFolder_(std::move(sharedFolder)) {
    // This signature names the activity class as its return type, so it is built from classPath
    // and follows the configured class. It must equal the caller's text exactly, because find
    // compares signatures as strings.
    const std::string returnsActivity = "()L" + classPath(HostClass::Activity) + ";";
    methods_ = {
        {HostClass::Activity, "call_multilang", kTakesString, &DesktopHost::logOnly},
        {HostClass::Activity, "getInstance", returnsActivity, &DesktopHost::leave},
        {HostClass::Bridge, "SaveImageAndroidJNI", kTakesString, &DesktopHost::share},
        {HostClass::Bridge, "taskbarRemoveCallback", kTakesNothing, &DesktopHost::logOnly},
        {HostClass::EngineActivity, "showInterstitialAd", kTakesNothing, &DesktopHost::logOnly},
        {HostClass::SurfaceView, "multitouchon", kTakesNothing, &DesktopHost::logOnly},
        {HostClass::SurfaceView, "multitouchoff", kTakesNothing, &DesktopHost::logOnly},
        {HostClass::Analytics, "setTrackUncaughtExceptions", "(Z)V", &DesktopHost::logOnly},
        {HostClass::Analytics, "setDispatchInterval", "(I)V", &DesktopHost::logOnly},
        {HostClass::Analytics, "setTrackerWithTrackingId", kTakesString, &DesktopHost::logOnly},
        {HostClass::Analytics, "setCustomDimension", "(ILjava/lang/String;)V", &DesktopHost::logOnly},
        {HostClass::Analytics, "sendScreen", kTakesString, &DesktopHost::logOnly},
        {HostClass::Analytics, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         &DesktopHost::logOnly},
    };
}

// The scheduled lambdas hold a bare this, so one that ran after destruction would use a dead
// object. Every timer therefore has to be scheduled with this as its target.
DesktopHost::~DesktopHost() { tide::Director::getInstance()->getScheduler().unscheduleAllForTarget(this); }

// All three parts must match, so a known name with another signature is not found:
// setDispatchInterval with "(Z)V" gives null. The pointer leads into methods_, which is filled in
// the constructor and not changed afterwards, so it stays valid as long as the host does.
const DesktopHost::Method* DesktopHost::find(const HostCall& call) const {
    for (const Method& method : methods_) {
        if (method.role == call.role && method.name == call.method && method.signature == call.signature) {
            return &method;
        }
    }
    return nullptr;
}

CallResult DesktopHost::invoke(const HostCall& call) {
    const Method* method = find(call);
    // An unknown call is only warned about and does not reach the observer, which hears of
    // answered calls alone.
    if (!method) {
        tide::logMessage(tide::LogLevel::Warning, kTag, "the desktop host has no %s.%s%s; skipped",
                         classPath(call.role).c_str(), call.method.c_str(), call.signature.c_str());
        return CallResult::NotFound;
    }
    std::vector<std::string> arguments;
    for (const HostArgument& argument : call.arguments) arguments.push_back(argumentText(argument));
    // The observer is told before the handler runs, so the report comes ahead of the effects, such
    // as the window closing.
    if (observer_) observer_(call.method, arguments);
    (this->*method->act)(call);
    return CallResult::Called;
}

void DesktopHost::logOnly(const HostCall& call) {
    std::string arguments;
    for (const HostArgument& argument : call.arguments) {
        arguments += (arguments.empty() ? "" : ", ") + argumentText(argument);
    }
    tide::logMessage(tide::LogLevel::Debug, kTag, "%s(%s): nothing to do on the desktop", call.method.c_str(),
                     tide::printableText(arguments).c_str());
}

void DesktopHost::leave(const HostCall& call) {
    // Calling an empty std::function throws, so a host built without a close action has to stop
    // here.
    if (!close_) {
        tide::logMessage(tide::LogLevel::Debug, kTag, "%s(): no window to close", call.method.c_str());
        return;
    }
    tide::logMessage(tide::LogLevel::Info, kTag, "%s(): the game is left; the window closes", call.method.c_str());
    close_();
}

void DesktopHost::share(const HostCall& call) {
    // Reading the first argument as a string relies on two earlier steps: find matched the
    // kTakesString signature of this handler's row, and callStatic refused arguments that do not
    // fit their signature. A row with other parameters must not point here.
    const std::string& name = std::get<std::string>(call.arguments.front());
    // The host answers when its share sheet closes, whether or not anything was shared.
    callBackNextFrame("saveShareCallback");

    // The name comes from the game, so only the relative name this check returns is joined to the
    // writable folder; without a result nothing is read.
    std::optional<std::string> relative = tide::containedRelativeName(name);
    if (!relative) {
        tide::logMessage(tide::LogLevel::Error, kTag, "share: \"%s\" is not a file of the writable folder",
                         name.c_str());
        return;
    }
    tide::FileLookup& files = tide::files();
    std::string source = tide::joinPath(files.writablePath(), *relative);
    // The whole picture is held in memory, since its first bytes decide the extension and the same
    // string is then written out.
    std::optional<std::string> picture = files.readFile(source);
    if (!picture) {
        tide::logMessage(tide::LogLevel::Error, kTag, "share: cannot read \"%s\"", source.c_str());
        return;
    }
    // The default folder is looked up at each share rather than once at construction.
    std::string folder = sharedFolder_.empty() ? sharedPicturesFolder() : sharedFolder_;
    if (folder.empty()) {
        tide::logMessage(tide::LogLevel::Error, kTag,
                         "share: neither XDG_PICTURES_DIR nor HOME tells where \"%s\" goes", source.c_str());
        return;
    }
    std::error_code error;
    // With an error code this overload reports failure without throwing. It returns false for a
    // folder that already exists, so the error is what has to be tested, not the result.
    std::filesystem::create_directories(folder, error);
    if (error) {
        tide::logMessage(tide::LogLevel::Error, kTag, "share: cannot make the folder \"%s\": %s", folder.c_str(),
                         error.message().c_str());
        return;
    }
    // The fallback is the extension of the game's own name with its dot, such as ".webp", or ""
    // when the name has none.
    std::string extension = extensionOf(*picture, std::filesystem::path(*relative).extension().string());
    std::string target = writeUnderFreshName(files, folder, *picture, extension);
    if (!target.empty()) {
        tide::logMessage(tide::LogLevel::Info, kTag, "shared \"%s\" as \"%s\"", name.c_str(), target.c_str());
    }
}

void DesktopHost::callBackNextFrame(const std::string& name) {
    // The name is captured by value because the caller's string may be a temporary that is gone
    // when the frame comes. A delay of 0 without repetition defers the delivery out of the current
    // call, so the game is not called back while it is still inside its own request.
    tide::Director::getInstance()->getScheduler().scheduleOnce(
        [this, name](float) {
            if (deliver_) deliver_(name, "");
        }, this, 0.0f, false, "callback " + name);
}

}  // namespace host

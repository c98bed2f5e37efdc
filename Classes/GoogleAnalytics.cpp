/*
 * Turns each analytics call into one static call on the host. The public methods hold no state:
 * they pair a method name with its JNI signature and arguments and leave the rest to forward,
 * which makes the call and logs a failure. Callers get no result back, so a lost event shows only
 * in the log.
 */
#include "GoogleAnalytics.h"

#include "base/log.h"
#include "host_bridge.h"

namespace {

const char* const kTag = "GoogleAnalyticsJni";

// A call that did not go through says why: a method the host lacks, or one that threw.
void forward(const char* method, const char* signature, const std::vector<host::HostArgument>& arguments) {
    // One attempt is made and the outcome is only logged; nothing is retried or queued.
    switch (host::hostBridge().callStatic(host::HostClass::Analytics, method, signature, arguments)) {
        case host::CallResult::Called: break;
        case host::CallResult::NotFound:
            tide::logMessage(tide::LogLevel::Error, kTag, "Failed to find static method of %s", method);
            break;
        case host::CallResult::Threw:
            tide::logMessage(tide::LogLevel::Error, kTag, "Static method %s threw an exception", method);
            break;
        case host::CallResult::NotMade:
            tide::logMessage(tide::LogLevel::Error, kTag, "Static method %s could not be called", method);
            break;
    }
}

}  // namespace

void GoogleAnalytics::setTrackUncaughtExceptions(bool track) { forward("setTrackUncaughtExceptions", "(Z)V", {track}); }

void GoogleAnalytics::setDispatchInterval(int seconds) { forward("setDispatchInterval", "(I)V", {seconds}); }

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    forward("setTrackerWithTrackingId", host::kTakesString, {trackingId});
}

// The signature reads int, then String, returning void; the argument list must keep that order and
// those types.
void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    forward("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}

void GoogleAnalytics::sendScreen(const std::string& screen) {
    forward("sendScreen", host::kTakesString, {screen});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                int value) {
    // Three strings and then an int, matching the braces below item by item.
    forward("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
            {category, action, label, value});
}

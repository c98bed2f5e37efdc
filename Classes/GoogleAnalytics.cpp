#include "GoogleAnalytics.h"

#include "base/log.h"
#include "host_bridge.h"

namespace {

void forward(const char* method, const char* signature, const std::vector<host::HostArgument>& arguments) {
    if (!host::hostBridge().callStatic(host::HostClass::Analytics, method, signature, arguments)) {
        tide::logMessage(tide::LogLevel::Error, "GoogleAnalyticsJni", "Failed to find static method of %s", method);
    }
}

}  // namespace

void GoogleAnalytics::setTrackUncaughtExceptions(bool track) { forward("setTrackUncaughtExceptions", "(Z)V", {track}); }

void GoogleAnalytics::setDispatchInterval(int seconds) { forward("setDispatchInterval", "(I)V", {seconds}); }

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    forward("setTrackerWithTrackingId", host::kTakesString, {trackingId});
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    forward("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}

void GoogleAnalytics::sendScreen(const std::string& screen) {
    forward("sendScreen", host::kTakesString, {screen});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                int value) {
    forward("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
            {category, action, label, value});
}

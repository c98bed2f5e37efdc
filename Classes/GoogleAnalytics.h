// GoogleAnalytics: the host's analytics, each operation forwarded to the static method of the
// same name on the host's analytics class. A method the host lacks, or one that throws, is
// logged under the tag "GoogleAnalyticsJni" for what it was, and the game goes on.
#pragma once

#include <string>

class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    static void setTrackUncaughtExceptions(bool track);
    static void setDispatchInterval(int seconds);
    static void setTrackerWithTrackingId(const std::string& trackingId);
    static void setCustomDimension(int index, const std::string& value);
    static void sendScreen(const std::string& screen);
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          int value);
};

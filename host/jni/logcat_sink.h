// The engine's log on a device: every line goes to logcat through liblog, under the
// engine's own tag ("tide", "game", "host", "GoogleAnalyticsJni") at the matching priority.
#pragma once

#include <string_view>

#include "base/log.h"

namespace host {

void writeToLogcat(tide::LogLevel level, std::string_view tag, std::string_view message);

}  // namespace host

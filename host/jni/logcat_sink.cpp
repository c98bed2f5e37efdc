#include "jni/logcat_sink.h"

#include <android/log.h>

#include <string>

namespace host {

namespace {

android_LogPriority priorityOf(tide::LogLevel level) {
    switch (level) {
        case tide::LogLevel::Debug: return ANDROID_LOG_DEBUG;
        case tide::LogLevel::Info: return ANDROID_LOG_INFO;
        case tide::LogLevel::Warning: return ANDROID_LOG_WARN;
        case tide::LogLevel::Error: return ANDROID_LOG_ERROR;
    }
    return ANDROID_LOG_INFO;
}

}  // namespace

void writeToLogcat(tide::LogLevel level, std::string_view tag, std::string_view message) {
    // liblog takes C strings; the views need not end in a NUL.
    __android_log_write(priorityOf(level), std::string(tag).c_str(), std::string(message).c_str());
}

}  // namespace host

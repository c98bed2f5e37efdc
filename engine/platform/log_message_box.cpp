/*
 * Writes the title and text of a message to the log at Info level.
 */
#include "platform/log_message_box.h"

#include "base/log.h"

namespace tide {

void LogMessageBox::show(const std::string& text, const std::string& title) {
    logMessage(LogLevel::Info, "tide", "message box \"%s\": %s", title.c_str(), text.c_str());
}

}  // namespace tide

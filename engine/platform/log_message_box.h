// A message box that writes its message to the engine's log: the null message box, and the
// part of every real one that keeps a record of what was shown.
#pragma once

#include "platform/message_box.h"

namespace tide {

class LogMessageBox : public MessageBox {
public:
    void show(const std::string& text, const std::string& title) override;
};

}  // namespace tide

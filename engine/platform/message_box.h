// A simple message to the person holding the device.
#pragma once

#include <string>

namespace tide {

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& text, const std::string& title) = 0;
};

}  // namespace tide

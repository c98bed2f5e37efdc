// View: the surface the game is shown on, as the engine core sees it: a name and a frame size
// in pixels. The platform makes one for its window or headless context, installs it with
// Director::setView and reports resizes through setFrameSize; what draws and swaps the
// surface stays in the platform. A program without a platform makes one of its own.
#pragma once

#include <string>

#include "base/math.h"
#include "base/ref.h"

namespace tide {

class View : public Ref {
public:
    static constexpr Size kDefaultFrameSize{768.0f, 1024.0f};

    static View* create(const std::string& name, Size frameSize = kDefaultFrameSize) {
        return autoreleased(new View(name, frameSize));
    }

    const std::string& getName() const { return name_; }
    Size getFrameSize() const { return frameSize_; }
    // A frame with no area is refused (logged) and the old size kept.
    void setFrameSize(Size frameSize);

private:
    View(const std::string& name, Size frameSize);

    std::string name_;
    Size frameSize_;
};

}  // namespace tide

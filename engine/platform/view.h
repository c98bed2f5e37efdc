// View: the surface the game is shown on, as the engine core sees it: a name and a frame size
// in pixels. The platform makes one for its window or headless context, installs it with
// Director::setView and reports resizes through setFrameSize; what draws and swaps the
// surface stays in the platform. A program without a platform makes one of its own.
//
// The game is a portrait one and keeps its shape in any frame. The view takes the game's
// frame from the frame it is made with: that frame itself when it is portrait (or square), a
// 9:16 portrait as high as it when it is landscape. The game is drawn in the viewport, the
// largest rectangle of that shape centred in the frame (the whole of a frame of its shape),
// and the rest of the frame stays bare: bars above and below, or at the sides.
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

    // The game's own frame, in pixels: the device screen it is laid out for. Fixed when the
    // view is made; only its shape matters once the frame changes size.
    Size getGameFrameSize() const { return gameFrame_; }
    // Where the game is drawn in the frame: in pixels from the frame's top left, whole pixels.
    Rect getViewport() const { return viewport_; }

private:
    View(const std::string& name, Size frameSize);
    void fitViewport();

    std::string name_;
    Size frameSize_;
    Size gameFrame_;
    Rect viewport_;
};

}  // namespace tide

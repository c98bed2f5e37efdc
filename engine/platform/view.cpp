/*
 * Fits a fixed game shape into a frame of changing size. The constructor derives the shape from
 * the first frame, and a resize only scales that shape again. The renderer hears of a resize only
 * while this view is the director's current one; otherwise just the view's own fields change.
 */
#include "platform/view.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "platform/services.h"
#include "render/renderer.h"
#include "scene/director.h"

namespace tide {

namespace {

// The portrait shape a landscape frame shows the game in.
constexpr float kPortraitWidth = 9.0f;
constexpr float kPortraitHeight = 16.0f;

bool hasArea(Size size) { return size.width > 0.0f && size.height > 0.0f; }

// A 1920x1080 frame gives 1080 * 9 / 16 = 607.5 by 1080; the fraction stays until the viewport is
// fitted.
Size gameFrameIn(Size frame) {
    if (frame.width <= frame.height) return frame;
    return {frame.height * kPortraitWidth / kPortraitHeight, frame.height};
}

}  // namespace

// gameFrame_ reads frameSize_, so frameSize_ must stay declared before it in the class.
View::View(const std::string& name, Size frameSize)
    : name_(name), frameSize_(hasArea(frameSize) ? frameSize : kDefaultFrameSize), gameFrame_(gameFrameIn(frameSize_)) {
    fitViewport();
}

void View::setFrameSize(Size frameSize) {
    if (!hasArea(frameSize)) {
        TIDE_LOG_ERROR("view \"%s\": frame size %gx%g refused", name_.c_str(), frameSize.width, frameSize.height);
        return;
    }
    frameSize_ = frameSize;
    fitViewport();
    if (Director::getInstance()->getView() == this) {
        Renderer& drawing = renderer();
        drawing.setFrameSize(static_cast<int>(frameSize.width), static_cast<int>(frameSize.height));
        drawing.setViewport(static_cast<int>(viewport_.origin.x), static_cast<int>(viewport_.origin.y),
                            static_cast<int>(viewport_.size.width), static_cast<int>(viewport_.size.height));
    }
}

void View::fitViewport() {
    // The smaller ratio keeps both sides inside the frame. For 607.5x1080 in 1920x1080 the scale
    // is 1, the width rounds to 608 and the left edge is (1920 - 608) / 2 = 656.
    float scale = std::min(frameSize_.width / gameFrame_.width, frameSize_.height / gameFrame_.height);
    // Whole pixels, at least one each way and never more than the frame.
    float width = std::max(1.0f, std::min(std::round(gameFrame_.width * scale), std::floor(frameSize_.width)));
    float height = std::max(1.0f, std::min(std::round(gameFrame_.height * scale), std::floor(frameSize_.height)));
    viewport_ = {std::floor((frameSize_.width - width) / 2.0f), std::floor((frameSize_.height - height) / 2.0f), width,
                 height};
}

}  // namespace tide

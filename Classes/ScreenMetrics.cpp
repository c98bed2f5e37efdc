/*
 * Converts design positions and sizes to the screen and fits the tall-screen layout to the
 * device's shape. The multipliers are worked out from the window size on each call, while the
 * squeeze reads the frame size, since exact fit hides the device's real proportions from the
 * window.
 */
#include "ScreenMetrics.h"

#include <algorithm>

#include "scene/director.h"
#include "scene/node.h"

namespace {

// The design space is portrait: its short side is its width.
constexpr float kDesignShortSide = kDesignWidth;
constexpr float kDesignLongSide = kDesignHeight;
// The shape the tall-screen factors were made for: 9 wide, 16 high.
constexpr float kTallScreenWidth = 9.0f;
constexpr float kTallScreenHeight = 16.0f;

tide::Size windowSize() { return tide::Director::getInstance()->getWinSize(); }

}  // namespace

// A square window divides by 1024 here and in PY, as neither strict comparison holds.
float PX() {
    tide::Size window = windowSize();
    return window.width / (window.width < window.height ? kDesignShortSide : kDesignLongSide);
}

float PY() {
    tide::Size window = windowSize();
    return window.height / (window.width > window.height ? kDesignShortSide : kDesignLongSide);
}

tide::Vec2 designPoint(float x, float y) { return {x * PX(), y * PY()}; }

float undistortedScale() { return (PX() + PY()) / 2.0f; }

int designPixelsWide() { return static_cast<int>(kDesignWidth * PX()); }

int designPixelsHigh() { return static_cast<int>(kDesignHeight * PY()); }

tide::Vec2 tallScreenSqueeze() {
    tide::Size frame = tide::Director::getInstance()->getGameFrameSize();
    if (!(frame.width > 0.0f && frame.height > 0.0f)) return {1.0f, 1.0f};  // no screen yet
    float correction = (kTallScreenHeight * frame.width) / (kTallScreenWidth * frame.height);
    return {std::min(1.0f / correction, 1.0f), std::min(correction, 1.0f)};
}

void squashForTallScreen(tide::Node* layer, float factor, tide::Node* background, float backgroundScaleY) {
    tide::Vec2 squeeze = tallScreenSqueeze();
    // Multiplies the scale already there, so a second call on the same layer would squash it
    // again.
    layer->setScale(layer->getScaleX() * squeeze.x, layer->getScaleY() * factor * squeeze.y);
    // The background inherits the layer's squeeze, so it is divided out: 0.75 there, 1 / 0.75
    // here.
    background->setScale(background->getScaleX() / squeeze.x, background->getScaleY() * backgroundScaleY / squeeze.y);
}

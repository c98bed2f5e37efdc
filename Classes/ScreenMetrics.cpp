#include "ScreenMetrics.h"

#include "scene/director.h"

namespace {

constexpr float kDesignShortSide = 768.0f;
constexpr float kDesignLongSide = 1024.0f;

tide::Size windowSize() { return tide::Director::getInstance()->getWinSize(); }

}  // namespace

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

#include "platform/view.h"

#include "base/log.h"
#include "platform/services.h"
#include "render/renderer.h"
#include "scene/director.h"

namespace tide {

namespace {

bool hasArea(Size size) { return size.width > 0.0f && size.height > 0.0f; }

}  // namespace

View::View(const std::string& name, Size frameSize)
    : name_(name), frameSize_(hasArea(frameSize) ? frameSize : kDefaultFrameSize) {}

void View::setFrameSize(Size frameSize) {
    if (!hasArea(frameSize)) {
        TIDE_LOG_ERROR("view \"%s\": frame size %gx%g refused", name_.c_str(), frameSize.width, frameSize.height);
        return;
    }
    frameSize_ = frameSize;
    if (Director::getInstance()->getView() == this) {
        renderer().setFrameSize(static_cast<int>(frameSize.width), static_cast<int>(frameSize.height));
    }
}

}  // namespace tide

/*
 * Builds the swell without running it; the scale it settles to is read at the call, so calling it
 * mid-swell at 1.1 would peak at 1.21.
 */
#include "ButtonPulse.h"

#include "action/composite_actions.h"
#include "action/motion_actions.h"
#include "scene/node.h"

namespace {

constexpr float kSwell = 1.1f;

}  // namespace

tide::ActionInterval* swellOnce(const tide::Node* button, float seconds) {
    float x = button->getScaleX();
    float y = button->getScaleY();
    return tide::Sequence::create(tide::ScaleTo::create(seconds, kSwell * x, kSwell * y),
                                  tide::ScaleTo::create(seconds, x, y));
}

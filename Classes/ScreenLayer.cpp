/*
 * Locks a screen's touches and unlocks them, at once or after a delay.
 */
#include "ScreenLayer.h"

namespace {

const char* const kPendingUnlock = "TouchOn";

}  // namespace

void ScreenLayer::TouchOff() { touchLocked_ = true; }

// Takes leaving_ rather than false, so a delayed unlock firing after TouchOffUntilGone keeps the
// lock.
void ScreenLayer::TouchOn() { touchLocked_ = leaving_; }

void ScreenLayer::TouchOffUntilGone() {
    leaving_ = true;
    TouchOff();
}

void ScreenLayer::TouchActiveDelay(float seconds) {
    TouchOff();
    scheduleOnce([this](float) { TouchOn(); }, seconds, kPendingUnlock);
}

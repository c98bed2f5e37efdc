/*
 * Ties one playing effect to the action's start and stop through the id the audio engine returns.
 */
#include "CCSoundAction.h"

#include "platform/services.h"

CCSoundAction* CCSoundAction::create(const std::string& file, float duration, bool loop) {
    return tide::autoreleased(new CCSoundAction(file, duration, loop));
}

void CCSoundAction::startWithTarget(tide::Node* target) {
    ActionInterval::startWithTarget(target);
    id_ = tide::audio().playEffect(file_, loop_, 1.0f, 0.0f, 1.0f);
}

void CCSoundAction::stop() {
    ActionInterval::stop();
    // An id of 0 means there is no effect to stop.
    if (id_ != 0) tide::audio().stopEffect(id_);
}

CCSoundAction* CCSoundAction::clone() const { return create(file_, getDuration(), loop_); }

CCSoundAction* CCSoundAction::reverse() const { return clone(); }

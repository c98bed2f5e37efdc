/*
 * Puts a curve between the clock and another action. An eased action borrows the inner action's
 * duration, starts it on the same target and passes it bent progress on each update. The named
 * eases differ only in the curve and parameter they hand to the shared base.
 */
#include "action/ease_actions.h"

#include "action/easing.h"
#include "base/log.h"

namespace tide {

namespace {

// These wrappers give the curves one signature, so a plain function pointer can hold any of them;
// only the elastic one uses the second argument.
float elasticOutCurve(float t, float period) { return easing::elasticOut(t, period); }
float backInCurve(float t, float) { return easing::backIn(t); }
float backOutCurve(float t, float) { return easing::backOut(t); }
float bounceOutCurve(float t, float) { return easing::bounceOut(t); }

// An ease needs an action to run.
bool isEasable(const ActionInterval* action) {
    if (!action) TIDE_LOG_ERROR("action: an ease was given no action");
    return action != nullptr;
}

}  // namespace

// Reads the duration through the pointer, so a null action must be turned away before this runs.
ActionEase::ActionEase(ActionInterval* action, Curve curve, float parameter, bool mirrored)
    : ActionInterval(action->getDuration()), action_(action), curve_(curve), parameter_(parameter), mirrored_(mirrored) {}

ActionEase* ActionEase::create(ActionInterval* action, Curve curve, float parameter) {
    return isEasable(action) ? autoreleased(new ActionEase(action, curve, parameter, false)) : nullptr;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    action_->startWithTarget(target);
}

void ActionEase::update(float progress) {
    // At progress 0.5 back-in yields about -0.088 and its mirror about 1.088, so the inner action
    // can receive values outside 0..1.
    action_->update(mirrored_ ? 1.0f - curve_(1.0f - progress, parameter_) : curve_(progress, parameter_));
}

void ActionEase::stop() {
    if (action_->isRunning()) action_->stop();
    ActionInterval::stop();
}

ActionEase* ActionEase::clone() const {
    return autoreleased(new ActionEase(action_->clone(), curve_, parameter_, mirrored_));
}

ActionEase* ActionEase::reverse() const {
    // Flipping the flag means that reversing twice brings back the original curve.
    return autoreleased(new ActionEase(action_->reverse(), curve_, parameter_, !mirrored_));
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return isEasable(action) ? autoreleased(new EaseElasticOut(action, elasticOutCurve, period, false)) : nullptr;
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return isEasable(action) ? autoreleased(new EaseBackIn(action, backInCurve, 0.0f, false)) : nullptr;
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return isEasable(action) ? autoreleased(new EaseBackOut(action, backOutCurve, 0.0f, false)) : nullptr;
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return isEasable(action) ? autoreleased(new EaseBounceOut(action, bounceOutCurve, 0.0f, false)) : nullptr;
}

}  // namespace tide

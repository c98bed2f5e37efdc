// Eased actions: another interval action run along an easing curve (see easing.h).
//
// The reverse of an eased action runs the reversed action along the mirrored curve (the
// reverse of a back-in is a back-out of the reverse).
#pragma once

#include "action/action.h"

namespace tide {

class ActionEase : public ActionInterval {
public:
    using Curve = float (*)(float t, float parameter);

    static ActionEase* create(ActionInterval* action, Curve curve, float parameter = 0.0f);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    ActionEase* clone() const override;
    ActionEase* reverse() const override;
    ActionInterval* getInnerAction() const { return action_.get(); }

protected:
    ActionEase(ActionInterval* action, Curve curve, float parameter, bool mirrored);

private:
    RefPtr<ActionInterval> action_;
    Curve curve_;
    float parameter_;
    bool mirrored_;
};

class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);

private:
    using ActionEase::ActionEase;
};

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);

private:
    using ActionEase::ActionEase;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

private:
    using ActionEase::ActionEase;
};

class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);

private:
    using ActionEase::ActionEase;
};

}  // namespace tide

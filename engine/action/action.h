// Actions: changes to a node spread over time, run by the action manager.
//
// Every action is stepped by elapsed time. An action started during frame k is first stepped
// in frame k+1, with that frame's dt, and an action of duration d is done on the frame where
// its accumulated time reaches d (see base/frame_time.h: twelve steps of 1/60 s finish a
// 0.2 s action). When an action ends, by finishing or by being stopped, its stop() is called
// exactly once; custom actions put their clean-up there.
//
// Custom interval actions derive from ActionInterval and override startWithTarget (capture
// the starting state, calling the base first), update(progress) (progress runs from 0 to 1;
// easing may take it outside), stop (calling the base last), clone and reverse.
#pragma once

#include "base/frame_time.h"
#include "base/ref.h"

namespace tide {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called by the action manager when the action starts running on `target`.
    virtual void startWithTarget(Node* target);
    // Called once when the action ends; afterwards it has no target.
    virtual void stop();
    // Advances the action by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    // A fresh copy that has not started, and the action that undoes this one.
    virtual Action* clone() const = 0;
    virtual Action* reverse() const = 0;

    Node* getTarget() const { return target_; }
    // True from startWithTarget until stop.
    bool isRunning() const { return target_ != nullptr; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

// An action that ends after a known duration; the only kind that composes into sequences.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    // Applies the state at `progress` (0 = start, 1 = end).
    virtual void update(float progress) = 0;

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0.0f ? duration : 0.0f) {}

private:
    float duration_;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    double elapsed_ = 0.0;
};

// An action that does its one thing on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return performed_; }
    // Performs the action the first time it is called after a start; later calls do nothing.
    void update(float progress) final;

    ActionInstant* clone() const override = 0;

protected:
    ActionInstant() : FiniteTimeAction(0.0f) {}
    virtual void perform() = 0;

private:
    bool performed_ = false;
};

}  // namespace tide

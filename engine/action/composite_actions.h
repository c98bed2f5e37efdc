// Actions made of actions: a pause, one after another, all at once, a number of times, forever.
//
// A part of a sequence or spawn is started when its time comes and stopped (its stop hook
// called) on the frame its time runs out; stopping the whole stops the part that is running.
// The variadic create functions skip null entries, so a trailing nullptr is harmless.
#pragma once

#include <vector>

#include "action/action.h"

namespace tide {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration) { return autoreleased(new DelayTime(duration)); }
    void update(float) override {}
    DelayTime* clone() const override { return create(getDuration()); }
    DelayTime* reverse() const override { return clone(); }

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

class Sequence : public ActionInterval {
public:
    template <class... Actions>
    static Sequence* create(Actions... actions) {
        return createWithActions(std::vector<FiniteTimeAction*>{actions...});
    }
    static Sequence* createWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

private:
    Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float duration);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> ends_;  // when each part ends, from the sequence's start
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its parts together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <class... Actions>
    static Spawn* create(Actions... actions) {
        return createWithActions(std::vector<FiniteTimeAction*>{actions...});
    }
    static Spawn* createWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    enum class State { Waiting, Running, Finished };
    Spawn(std::vector<RefPtr<FiniteTimeAction>> actions, float duration);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<State> states_;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

private:
    Repeat(FiniteTimeAction* action, unsigned times);

    RefPtr<FiniteTimeAction> action_;
    unsigned times_;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

// Repeats an action until it is stopped; never done by itself.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

private:
    explicit RepeatForever(ActionInterval* action) : action_(action) {}
    // Ends the current round and starts the next; false if that stopped this action.
    bool startNextRound();

    RefPtr<ActionInterval> action_;
    double elapsed_ = 0.0;  // into the current round
};

}  // namespace tide

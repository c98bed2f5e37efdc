// Actions that do one thing at once: show, hide, place, or call a function. Inside a sequence
// they happen on the frame the sequence reaches them.
#pragma once

#include <functional>

#include "action/action.h"
#include "base/math.h"

namespace tide {

class Show : public ActionInstant {
public:
    static Show* create() { return autoreleased(new Show()); }
    Show* clone() const override { return create(); }
    // Defined out of line because Hide is not declared yet at this point.
    ActionInstant* reverse() const override;

private:
    Show() = default;
    void perform() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create() { return autoreleased(new Hide()); }
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override { return Show::create(); }

private:
    Hide() = default;
    void perform() override;
};

// Keeps no record of where the node was, so the reverse places it at the same point again instead
// of undoing the move.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position) { return autoreleased(new Place(position)); }
    Place* clone() const override { return create(position_); }
    ActionInstant* reverse() const override { return clone(); }

private:
    explicit Place(Vec2 position) : position_(position) {}
    void perform() override;

    Vec2 position_;
};

// Cloning copies the function object: values it captured are duplicated, while captured pointers
// and references still lead to the same things. The reverse calls the same function again, since a
// call cannot be undone.
class CallFunc : public ActionInstant {
public:
    // An empty function is accepted here; performing it then does nothing.
    static CallFunc* create(std::function<void()> function) { return autoreleased(new CallFunc(std::move(function))); }
    CallFunc* clone() const override { return create(function_); }
    ActionInstant* reverse() const override { return clone(); }

private:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    void perform() override;

    std::function<void()> function_;
};

}  // namespace tide

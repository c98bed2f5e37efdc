// CCJitter: shakes a node in place, a new random offset of up to `range` every frame, and
// puts it back where it was when the time is up or the action is stopped. It stands in for a
// shaky grid, which the engine does not have.
//
// It keeps where the node would be without the shaking and places it from there, so the node
// ends exactly where it was rather than wherever the sum of the shakes' roundings leaves it.
// What else moves the node meanwhile (a move running at the same time) moves that place too,
// so the move keeps its course.
#pragma once

#include "action/action.h"
#include "base/math.h"

class CCJitter : public tide::ActionInterval {
public:
    static CCJitter* create(float duration, tide::Vec2 range);

    void startWithTarget(tide::Node* target) override;
    void update(float progress) override;
    void stop() override;
    CCJitter* clone() const override { return create(getDuration(), range_); }
    // Shaking has no direction to undo.
    CCJitter* reverse() const override { return clone(); }

private:
    CCJitter(float duration, tide::Vec2 range) : ActionInterval(duration), range_(range) {}
    void placeAt(tide::Vec2 offset);

    tide::Vec2 range_;
    tide::Vec2 home_;    // where the node would be without the shaking
    tide::Vec2 placed_;  // where the last step put it
};

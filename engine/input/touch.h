// Touch: one finger (or the mouse) from the moment it goes down until it lifts. Locations are
// in design units (768 x 1024, origin bottom left); Node::convertTouchToNodeSpace takes them
// into any node's space.
#pragma once

#include "base/math.h"
#include "base/ref.h"

namespace tide {

class Touch : public Ref {
public:
    static Touch* create(int id, Vec2 location) { return autoreleased(new Touch(id, location)); }

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    // Records where the finger is now; the old location becomes the previous one.
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}

    int id_;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace tide

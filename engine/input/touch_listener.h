// EventListenerTouchOneByOne: hears single touches one at a time.
//
// onTouchBegan returns whether the listener claims the touch; a claimed touch sends its moved,
// ended and cancelled events to the listeners that claimed it. With swallowing on, a claim
// keeps the began event from listeners behind this one.
#pragma once

#include <functional>

#include "input/event.h"
#include "input/event_listener.h"
#include "input/touch.h"

namespace tide {

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create() { return autoreleased(new EventListenerTouchOneByOne()); }

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    EventListenerTouchOneByOne() : EventListener(Kind::Touch) {}

    bool swallowTouches_ = false;
};

}  // namespace tide

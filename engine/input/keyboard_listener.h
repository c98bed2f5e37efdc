// EventListenerKeyboard: hears keys going down and coming up. On a phone the only key is the
// back key; the desktop player sends Escape and Backspace as BACK.
#pragma once

#include <functional>

#include "input/event.h"
#include "input/event_listener.h"

namespace tide {

enum class KeyCode {
    NONE, BACK, MENU, ESCAPE, BACKSPACE, ENTER, SPACE, TAB,
    LEFT_ARROW, RIGHT_ARROW, UP_ARROW, DOWN_ARROW,
    OTHER  // any key the platform has no name for here
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create() { return autoreleased(new EventListenerKeyboard()); }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

}  // namespace tide

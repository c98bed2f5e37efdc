// The input every screen listens to from the moment it is made until it is replaced: one
// finger at a time, and the back key.
//
// Touch positions reach the handlers already converted into the screen's own space, which is
// where its buttons are placed (a squashed layer's space differs from the window's). A touch
// is claimed, so its moves and its end follow, whenever `began` says so. Any key that is
// released counts as the back key; each release reaches `back` once.
#pragma once

#include <functional>

#include "base/math.h"

namespace tide {
class Node;
}

struct ScreenInput {
    std::function<bool(tide::Vec2)> began;
    std::function<void(tide::Vec2)> moved;
    std::function<void(tide::Vec2)> ended;
    std::function<void()> back;
};

// Registers a single-touch listener and a key listener on `screen` for the handlers given
// (an empty handler is not called).
void listenForInput(tide::Node* screen, ScreenInput input);

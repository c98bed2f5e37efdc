// CCActionEffects: entry, exit and emphasis effects for sprites, menu items, menus and whole
// panel layers, chosen by ActionEffects and run with a duration d and a delay t.
//
// The enter effects expect the node to stand at its final place already: they first move it
// one screen away and then bring it back with an elastic overshoot. Scales are absolute, s
// being the node's normal uniform scale (PX + PY) / 2.
#pragma once

namespace tide {
class Node;
}

enum class ActionEffects {
    EnterFromTop,     // from one design height above, back in d (elastic)
    EnterFromBottom,  // from one design height below
    EnterFromLeft,    // from one design width to the left
    EnterFromRight,   // from one design width to the right
    LeaveUpwards,     // after t, one design height up in d (back-in), staying there
    LeaveDownwards,
    LeaveToTheLeft,
    LeaveToTheRight,
    Press,            // after t, to 0.8·s in d and back to s in d
    Pop,              // after t, to 1.1·s in d and back to s in d
    Shake,            // after t, sixteen 0.03 s jolts about the place it stands; d is not used
    Wobble,           // wide, tall, wide, tall, then s, each in d; t is not used
};

class CCActionEffects {
public:
    static void CCEntryAction(tide::Node* node, float d, float t, ActionEffects effect);
    static void CCEntryAction(tide::Node* node, float d, ActionEffects effect) { CCEntryAction(node, d, 0.0f, effect); }
    static void CCEntryAction(tide::Node* node, ActionEffects effect) { CCEntryAction(node, 0.0f, 0.0f, effect); }
};

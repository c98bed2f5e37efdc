// Layer: the base of every screen, panel and popup. Like a scene it fills the window, sits at
// (0, 0) and scales and turns about its centre, so a layer scaled by 0.7 vertically shrinks
// towards the middle of the screen.
//
// Game layers use the create-then-init pattern: `create()` allocates, calls the overridden
// init() (which calls Layer::init() first) and returns the layer autoreleased, or nullptr when
// init fails: `static MyLayer* create() { return tide::createInitialized<MyLayer>(); }`.
#pragma once

#include "scene/node.h"

namespace tide {

class Layer : public Node {
public:
    static Layer* create() { return createInitialized<Layer>(); }
    Layer();
};

}  // namespace tide

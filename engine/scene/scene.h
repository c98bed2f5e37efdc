// Scene: the root of what is on screen. The director runs one scene at a time; a screen is a
// scene holding its layer. A scene fills the window (its content size is the design size),
// sits at (0, 0) and scales and turns about its centre.
#pragma once

#include "scene/node.h"

namespace tide {

class Scene : public Node {
public:
    static Scene* create() { return createInitialized<Scene>(); }
    Scene();
};

}  // namespace tide

/*
 * Constructs a scene already sized to fill the window.
 */
#include "scene/scene.h"

#include "scene/director.h"

namespace tide {

Scene::Scene() { fillWindow(*this); }

}  // namespace tide

// The class names of the nodes on screen, as the trace and the monkey's report name them:
// "Main_screen", "SettingPanel", "tide::Sprite".
#pragma once

#include <string>

namespace tide {
class Node;
class Scene;
}  // namespace tide

namespace player {

// The node's dynamic class, demangled.
std::string nodeClassName(const tide::Node& node);

// The class of the screen a scene shows: its first layer's class, or the scene's own class
// when it holds no layer; for a transition, the screen it leads to.
std::string screenClassName(tide::Scene* scene);

}  // namespace player

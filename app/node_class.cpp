/*
 * Reads a node's class from its runtime type information and, for a scene, chooses the node whose
 * class names the screen.
 */
#include "node_class.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "scene/layer.h"
#include "scene/scene.h"
#include "scene/transition_scene.h"

namespace player {

std::string nodeClassName(const tide::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with
    // std::free.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string screenClassName(tide::Scene* scene) {
    if (auto* transition = dynamic_cast<tide::TransitionScene*>(scene)) {
        // Recursion handles a transition inside a transition; without an incoming scene, the
        // transition is searched for layers itself.
        if (transition->getIncomingScene()) return screenClassName(transition->getIncomingScene());
    }
    for (const tide::RefPtr<tide::Node>& child : scene->getChildren()) {
        if (dynamic_cast<tide::Layer*>(child.get())) return nodeClassName(*child);
    }
    return nodeClassName(*scene);
}

}  // namespace player

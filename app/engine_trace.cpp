/*
 * Installs one observer on the director and one on its texture cache, which write scenes and
 * loaded textures to the trace.
 */
#include "engine_trace.h"

#include "node_class.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "scene/transition_scene.h"

namespace player {

void traceEngine(Trace& trace, TextureLoadListener alsoOnTextureLoad) {
    tide::Director& director = *tide::Director::getInstance();
    // Both observers hold the trace by reference, so it has to outlive them.
    director.setSceneObserver([&trace](tide::Scene* scene) {
        TraceLine line = trace.event("scene");
        line.text("name", screenClassName(scene));
        // A transition is itself a scene, so its class and duration join the same line.
        if (auto* transition = dynamic_cast<tide::TransitionScene*>(scene)) {
            line.text("transition", nodeClassName(*transition)).number("duration", transition->getDuration());
        }
    });
    director.getTextureCache().setLoadObserver(
        [&trace, alsoOnTextureLoad = std::move(alsoOnTextureLoad)](const std::string& name) {
            trace.event("texture").text("file", name);
            // The default listener is empty, and calling it would throw.
            if (alsoOnTextureLoad) alsoOnTextureLoad(name);
        });
}

}  // namespace player

// Connects the engine to the trace: each scene handed to the director ("scene", by the class
// of its screen layer), each image file loaded into the texture cache ("texture") and every
// log line ("log", also shown on stderr from the info level up).
#pragma once

#include <string>

#include "trace.h"

namespace tide {
class Scene;
}

namespace player {

void traceEngine(Trace& trace);
// Puts the engine's own log sink back; the director's observers go with Director::purge().
void stopTracingEngine();

// The class of the screen a scene shows: its first layer's class, or the scene's own class
// when it holds no layer; for a transition, the screen it leads to.
std::string screenClassName(tide::Scene* scene);

}  // namespace player

// Connects the engine to the trace: each scene handed to the director ("scene", by the class
// of its screen layer), each image file loaded into the texture cache ("texture") and every
// log line ("log", also shown on stderr from the info level up). Whoever else wants to hear of
// the images loaded (the monkey names what it taps by them) listens through the trace, since
// the texture cache has room for one listener.
#pragma once

#include <functional>
#include <string>

#include "trace.h"

namespace player {

using TextureLoadListener = std::function<void(const std::string& name)>;

void traceEngine(Trace& trace, TextureLoadListener alsoOnTextureLoad = {});
// Puts the engine's own log sink back; the director's observers go with Director::purge().
void stopTracingEngine();

}  // namespace player

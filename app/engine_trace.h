// Connects the engine to the trace: each scene handed to the director ("scene", by the class
// of its screen layer) and each image file loaded into the texture cache ("texture"); the log
// lines reach it through LogOutput. Whoever else wants to hear of
// the images loaded (the monkey names what it taps by them) listens through the trace, since
// the texture cache has room for one listener.
#pragma once

#include <functional>
#include <string>

#include "trace.h"

namespace player {

using TextureLoadListener = std::function<void(const std::string& name)>;

// The director's observers go with Director::purge().
void traceEngine(Trace& trace, TextureLoadListener alsoOnTextureLoad = {});

}  // namespace player

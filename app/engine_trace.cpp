#include "engine_trace.h"

#include <cstdio>

#include "base/log.h"
#include "node_class.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "scene/transition_scene.h"

namespace player {

namespace {

void writeToStderr(tide::LogLevel level, std::string_view tag, std::string_view text) {
    if (level < tide::LogLevel::Info) return;
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", tide::logLevelName(level), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(text.size()), text.data());
}

}  // namespace

void traceEngine(Trace& trace, TextureLoadListener alsoOnTextureLoad) {
    tide::Director& director = *tide::Director::getInstance();
    director.setSceneObserver([&trace](tide::Scene* scene) {
        TraceLine line = trace.event("scene");
        line.text("name", screenClassName(scene));
        if (auto* transition = dynamic_cast<tide::TransitionScene*>(scene)) {
            line.text("transition", nodeClassName(*transition)).number("duration", transition->getDuration());
        }
    });
    director.getTextureCache().setLoadObserver(
        [&trace, alsoOnTextureLoad = std::move(alsoOnTextureLoad)](const std::string& name) {
            trace.event("texture").text("file", name);
            if (alsoOnTextureLoad) alsoOnTextureLoad(name);
        });
    tide::setLogSink([&trace](tide::LogLevel level, std::string_view tag, std::string_view text) {
        writeToStderr(level, tag, text);
        trace.event("log").text("level", tide::logLevelName(level)).text("tag", tag).text("text", text);
    });
}

void stopTracingEngine() { tide::setLogSink({}); }

}  // namespace player

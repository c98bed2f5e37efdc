#include "engine_trace.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "base/log.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/scene.h"
#include "scene/transition_scene.h"

namespace player {

namespace {

std::string className(const tide::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

void writeToStderr(tide::LogLevel level, std::string_view tag, std::string_view text) {
    if (level < tide::LogLevel::Info) return;
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", tide::logLevelName(level), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(text.size()), text.data());
}

}  // namespace

std::string screenClassName(tide::Scene* scene) {
    if (auto* transition = dynamic_cast<tide::TransitionScene*>(scene)) {
        if (transition->getIncomingScene()) return screenClassName(transition->getIncomingScene());
    }
    for (const tide::RefPtr<tide::Node>& child : scene->getChildren()) {
        if (dynamic_cast<tide::Layer*>(child.get())) return className(*child);
    }
    return className(*scene);
}

void traceEngine(Trace& trace) {
    tide::Director& director = *tide::Director::getInstance();
    director.setSceneObserver([&trace](tide::Scene* scene) {
        TraceLine line = trace.event("scene");
        line.text("name", screenClassName(scene));
        if (auto* transition = dynamic_cast<tide::TransitionScene*>(scene)) {
            line.text("transition", className(*transition)).number("duration", transition->getDuration());
        }
    });
    director.getTextureCache().setLoadObserver(
        [&trace](const std::string& name) { trace.event("texture").text("file", name); });
    tide::setLogSink([&trace](tide::LogLevel level, std::string_view tag, std::string_view text) {
        writeToStderr(level, tag, text);
        trace.event("log").text("level", tide::logLevelName(level)).text("tag", tag).text("text", text);
    });
}

void stopTracingEngine() { tide::setLogSink({}); }

}  // namespace player

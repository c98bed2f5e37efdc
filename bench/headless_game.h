// The game as the headless player runs it, for the benchmarks that measure the whole game: the
// player's services over the generated assets (sound mixed on SDL's dummy driver), a Mesa EGL
// context of the device's size and the application launched, its main menu the first scene.
// Counting instructions wants no device: the game can also run on the engine's null renderer,
// which draws nothing but keeps textures, targets and counters, and silently.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/egl_headless_context.h"
#include "game_session.h"
#include "player_services.h"
#include "quad_recorder.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "trace.h"

namespace bench {

class HeadlessGame {
public:
    static constexpr int kFrameWidth = 768;
    static constexpr int kFrameHeight = 1024;

    enum class Drawing { OnGl, Nowhere };

    // The services and the GL context (for Drawing::OnGl); `dataFolder` is the game's writable
    // folder.
    explicit HeadlessGame(const std::string& dataFolder, Drawing drawing = Drawing::OnGl);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Why the game cannot run (no GL context, or it would not start); empty while it can.
    const std::string& error() const { return error_; }

    // Runs the game's start-up; false (and error() says why) when it would not start.
    bool launch();

    // The GL renderer; only for Drawing::OnGl.
    tide::GlRenderer& renderer() { return context_->renderer(); }
    // The quads the game handed the renderer in its last frame; only for Drawing::OnGl.
    const std::vector<tide::Quad>& lastFrameQuads() const { return recorder_->lastFrameQuads(); }
    // Waits until the device has drawn the frame, as presenting a frame does.
    void finishFrame();
    player::GameSession& session() { return *session_; }

private:
    player::Trace trace_;
    player::PlayerServices services_;
    std::unique_ptr<tide::EglHeadlessContext> context_;
    std::unique_ptr<QuadRecorder> recorder_;  // in front of the context's renderer
    std::unique_ptr<player::GameSession> session_;
    std::string error_;
};

// The layer of type T in the running scene, or null.
template <typename T>
T* runningLayer() {
    tide::Scene* scene = tide::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return nullptr;
    for (const auto& child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
    }
    return nullptr;
}

}  // namespace bench

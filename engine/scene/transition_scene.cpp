/*
 * Draws an outgoing and an incoming scene together for a set duration, then hands the incoming one
 * to the director. It passes enter, exit and cleanup on to the scenes it holds, and the outgoing
 * one may be null.
 */
#include "scene/transition_scene.h"

#include "base/log.h"
#include "scene/director.h"

namespace tide {

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
    return createInitialized<TransitionScene>(duration, incoming);
}

bool TransitionScene::init(float duration, Scene* incoming) {
    if (!incoming || incoming == this) {
        TIDE_LOG_ERROR("transition: needs an incoming scene");
        return false;
    }
    duration_ = duration > 0.0f ? duration : 0.0f;
    incoming_ = incoming;
    return Scene::init();
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (!incoming_->isRunning()) incoming_->onEnter();
    scheduleOnce([this](float) { finish(); }, duration_, "finish");
}

void TransitionScene::finish() {
    // Keeps the handover to the director from happening twice.
    if (finishing_) return;
    finishing_ = true;
    Director::getInstance()->completeTransition(incoming_.get());
}

// The director must already name the new running scene when onExit and cleanup ask this; an
// incoming scene that has taken over is then left running.
bool TransitionScene::isLeaving(const Scene* scene) {
    return scene && Director::getInstance()->getRunningScene() != scene;
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (outgoing_ && outgoing_->isRunning() && isLeaving(outgoing_.get())) outgoing_->onExit();
    // Replaced by something other than its own incoming scene: that one leaves too.
    if (incoming_->isRunning() && isLeaving(incoming_.get())) incoming_->onExit();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (outgoing_ && isLeaving(outgoing_.get())) outgoing_->cleanup();
    if (isLeaving(incoming_.get())) incoming_->cleanup();
    outgoing_ = nullptr;
}

// The given transform is ignored: both scenes are visited from identity, the incoming one last and
// so on top.
void TransitionScene::draw(Renderer& renderer, const AffineTransform&) {
    if (outgoing_) outgoing_->visit(renderer, AffineTransform::identity());
    incoming_->visit(renderer, AffineTransform::identity());
}

}  // namespace tide

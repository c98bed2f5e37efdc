// TransitionScene: the base of scene changes that animate from one scene to the next.
//
// Hand one to Director::replaceScene with the incoming scene inside. When it starts, the
// incoming scene enters and the outgoing (the scene that was running) keeps running; both
// are drawn, outgoing first, and the transition's own children (a ring, a curtain) on top.
// A subclass decides what is visible, typically by hiding and showing the two scenes from
// its actions. After the duration (or when the subclass calls finish() itself) the incoming
// scene becomes the running one and the outgoing scene exits and is cleaned up. Input is not
// delivered while a transition runs.
#pragma once

#include "scene/scene.h"

namespace tide {

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* incoming);
    // Subclasses built with createInitialized call this from their init.
    using Scene::init;
    bool init(float duration, Scene* incoming);

    float getDuration() const { return duration_; }
    Scene* getIncomingScene() const { return incoming_.get(); }
    Scene* getOutgoingScene() const { return outgoing_.get(); }
    // Called by the director when the transition starts.
    void setOutgoingScene(Scene* outgoing) { outgoing_ = outgoing; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    // Hands over to the incoming scene (at the next scene-change step). Idempotent.
    void finish();

private:
    // True while `scene` is not the one the director now runs.
    static bool isLeaving(const Scene* scene);

    float duration_ = 0.0f;
    RefPtr<Scene> incoming_;
    RefPtr<Scene> outgoing_;
    bool finishing_ = false;
};

}  // namespace tide

// IrisTransition: the game's scene change. A ring ("CCTransitionRoundFade.png", a dark
// image with a transparent round opening) lies over both scenes at the window centre, first
// so large that its opening uncovers the whole screen; it closes on the outgoing scene in
// half the duration, the scenes swap behind it, and it opens on the incoming scene in the
// other half, after which it goes with the transition.
#pragma once

#include "scene/transition_scene.h"

namespace tide {
class Sprite;
}

class IrisTransition : public tide::TransitionScene {
public:
    static constexpr float kOpenScale = 17.0f;
    static constexpr int kRingZ = 2;

    static IrisTransition* create(float duration, tide::Scene* incoming);

    void onEnter() override;

private:
    void swapScenes();
    void removeRing();

    tide::Sprite* ring_ = nullptr;
};

// Replaces the running scene with `scene` through the iris, in `seconds` (0.5 or 1.0 in the
// game). The way every screen hands over.
void changeScene(tide::Scene* scene, float seconds);

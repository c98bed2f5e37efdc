// ScreenLayer: the base of every screen, panel and popup of the game.
//
// It carries the screen's touch lock. While the lock is on, a touch that begins on this
// screen is ignored: each screen asks isTouchLocked() first in its touch-began handler and
// declines the touch when it is set. Screens lock themselves while an animation must not be
// interrupted, typically with TouchActiveDelay(seconds), which unlocks again by itself. A
// screen starts unlocked. A screen on its way out locks itself until it is gone, which no
// unlock of its own undoes.
//
// A screen is made by its static create() (tide::createInitialized), and a full screen also
// has a scene function, usually `return screenScene<MyScreen>();`.
#pragma once

#include "demoClass.h"
#include "scene/layer.h"
#include "scene/scene.h"

class ScreenLayer : public tide::Layer {
public:
    // Switch the lock on (touches off) or off (touches on) now. A pending unlock of
    // TouchActiveDelay still comes when it is due.
    void TouchOff();
    void TouchOn();
    // Switches the lock on for as long as the screen lives: it is about to be replaced.
    void TouchOffUntilGone();
    // Switches the lock on and unlocks after `seconds`; a new call replaces the pending
    // unlock, so the lock lasts `seconds` from the latest call.
    void TouchActiveDelay(float seconds);

    bool isTouchLocked() const { return touchLocked_; }

private:
    bool touchLocked_ = false;
    bool leaving_ = false;
};

// A new scene holding one new `Screen`, or nothing when the screen could not be made. It
// takes the view scale the host asked for.
template <class Screen>
tide::Scene* screenScene() {
    Screen* screen = Screen::create();
    if (!screen) return nullptr;
    tide::Scene* scene = tide::Scene::create();
    scene->addChild(screen);
    demoClass::ApplyViewScale(scene);
    return scene;
}

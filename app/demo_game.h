// A small demo of the engine, played until the game itself is plugged in: a sea of rising
// bubbles and one large bubble that swims to where the screen is touched and follows a drag.
// The back key brings it home to the middle.
#pragma once

#include "platform/application.h"
#include "scene/layer.h"

namespace tide {
class Action;
class Scene;
class Sprite;
class Touch;
}  // namespace tide

namespace player {

class DemoApplication : public tide::Application {
public:
    bool applicationDidFinishLaunching() override;
    // Like the game: the scene loop stops and the sound goes silent while the app is away.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

class DemoScreen : public tide::Layer {
public:
    static DemoScreen* create() { return tide::createInitialized<DemoScreen>(); }
    static tide::Scene* scene();

    bool init() override;
    void update(float dt) override;

private:
    void addSea();
    void addRisingBubbles();
    void addSwimmer();
    void listenForInput();
    bool touchBegan(tide::Touch* touch);
    void touchMoved(tide::Touch* touch);
    void touchEnded();
    void swimTo(tide::Vec2 place, float seconds);
    void swell(float scale);
    void runOnSwimmer(tide::Action* action, int tag);

    tide::Sprite* swimmer_ = nullptr;
    std::vector<tide::Sprite*> rising_;
};

}  // namespace player

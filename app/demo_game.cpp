/*
 * Runs a small interactive scene on the engine. Launching sets the frame interval and the design
 * size, then hands the director a scene holding one DemoScreen, whose init builds the sea, the
 * rising bubbles and the swimmer before it asks for input and updates. Motion then comes in two
 * ways: update moves the rising bubbles frame by frame, while touches and keys drive the swimmer,
 * mostly through tagged actions. The pictures are computed in code and shared through the
 * director's texture cache.
 */
#include "demo_game.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "action/composite_actions.h"
#include "action/ease_actions.h"
#include "action/motion_actions.h"
#include "base/log.h"
#include "base/random.h"
#include "input/event_dispatcher.h"
#include "input/keyboard_listener.h"
#include "input/touch_listener.h"
#include "platform/audio_engine.h"
#include "platform/services.h"
#include "render/texture_cache.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "scene/sprite.h"

namespace player {

namespace {

constexpr tide::Size kDesign{768.0f, 1024.0f};
constexpr int kRisingBubbles = 14;
constexpr float kRiseSpeed = 90.0f;  // design units a second, for the smallest bubble
// The tags differ so that a swim and a swell can run side by side and a drag can stop the one
// without the other.
constexpr int kSwimTag = 1;
constexpr int kSwellTag = 2;

// A column of colour from the deep sea at the bottom to the light at the top; the texture's
// linear filtering smooths it when stretched over the screen.
tide::Image seaImage() {
    tide::Image image{1, 64, {}};
    for (int row = 0; row < image.height; ++row) {
        // Dividing by height - 1 lets the last row reach exactly 0. The first row has light 1 and
        // the colour (80, 200, 230), the last (20, 60, 120).
        float light = 1.0f - static_cast<float>(row) / static_cast<float>(image.height - 1);
        image.rgba.push_back(static_cast<uint8_t>(20 + 60 * light));
        image.rgba.push_back(static_cast<uint8_t>(60 + 140 * light));
        image.rgba.push_back(static_cast<uint8_t>(120 + 110 * light));
        image.rgba.push_back(255);
    }
    return image;
}

// A pale bubble with a bright rim and a soft edge.
tide::Image bubbleImage(int size) {
    tide::Image image{size, size, {}};
    float radius = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The half measures from the middle of the pixel, which keeps the bubble symmetric.
            float dx = static_cast<float>(x) + 0.5f - radius;
            float dy = static_cast<float>(y) + 0.5f - radius;
            float distance = std::hypot(dx, dy) / radius;
            // (1 - distance) * radius is the depth inside the circle in pixels, so the edge fades
            // over the outer two pixels at any size: one pixel deep gives 0.5. The corners outside
            // the circle clamp to 0.
            float edge = std::clamp((1.0f - distance) * radius / 2.0f, 0.0f, 1.0f);
            // The rim starts at 0.6 of the radius. Further in, rim is 0 and alpha is 255 * 0.25,
            // stored as 63; towards the edge the factor climbs to 0.9 while edge fades it out.
            float rim = std::clamp((distance - 0.6f) / 0.4f, 0.0f, 1.0f);
            auto alpha = static_cast<uint8_t>(255.0f * edge * (0.25f + 0.65f * rim));
            image.rgba.insert(image.rgba.end(), {235, 250, 255, alpha});
        }
    }
    return image;
}

// A texture already under the key is returned without a look at the image, so each picture needs a
// key of its own, as the two bubble sizes have.
tide::Texture2D* demoTexture(const std::string& key, const tide::Image& image) {
    tide::TextureCache& cache = tide::Director::getInstance()->getTextureCache();
    if (tide::Texture2D* texture = cache.getTextureForKey(key)) return texture;
    return cache.addImage(image, key);
}

}  // namespace

bool DemoApplication::applicationDidFinishLaunching() {
    tide::Director& director = *tide::Director::getInstance();
    director.setAnimationInterval(1.0f / 60.0f);
    director.setDesignResolutionSize(kDesign.width, kDesign.height, tide::ResolutionPolicy::EXACT_FIT);
    director.runWithScene(DemoScreen::scene());
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    tide::Director::getInstance()->pause();
    tide::audio().pauseAllEffects();
    tide::audio().setEffectsVolume(0.0f);
    tide::audio().setBackgroundMusicVolume(0.0f);
}

// Undoes applicationDidEnterBackground step by step. The volumes go back to full, not to a
// remembered value, so a volume set elsewhere would be lost here.
void DemoApplication::applicationWillEnterForeground() {
    tide::Director::getInstance()->resume();
    tide::audio().resumeAllEffects();
    tide::audio().setEffectsVolume(1.0f);
    tide::audio().setBackgroundMusicVolume(1.0f);
}

tide::Scene* DemoScreen::scene() {
    tide::Scene* scene = tide::Scene::create();
    // If the screen cannot be made, the scene is returned without it.
    if (DemoScreen* screen = create()) scene->addChild(screen);
    return scene;
}

// addSwimmer has to come before listenForInput, whose handlers use swimmer_ without testing it for
// null.
bool DemoScreen::init() {
    if (!Layer::init()) return false;
    addSea();
    addRisingBubbles();
    addSwimmer();
    listenForInput();
    scheduleUpdate();
    return true;
}

void DemoScreen::addSea() {
    tide::Sprite* sea = tide::Sprite::createWithTexture(demoTexture("demo/sea", seaImage()));
    sea->setPosition(kDesign.width / 2.0f, kDesign.height / 2.0f);
    // The texture is 1 by 64, so it is stretched 768 times across and 16 times upwards. The 64
    // repeats the height in seaImage and must change with it.
    sea->setScale(kDesign.width, kDesign.height / 64.0f);
    addChild(sea, -1);
}

void DemoScreen::addRisingBubbles() {
    tide::Texture2D* texture = demoTexture("demo/bubble", bubbleImage(64));
    for (int i = 0; i < kRisingBubbles; ++i) {
        tide::Sprite* bubble = tide::Sprite::createWithTexture(texture);
        bubble->setScale(0.3f + 0.7f * tide::randomUnit());
        bubble->setPosition(kDesign.width * tide::randomUnit(), kDesign.height * tide::randomUnit());
        addChild(bubble);
        // update walks this list and not the layer's children, which leaves the sea and the
        // swimmer alone.
        rising_.push_back(bubble);
    }
}

void DemoScreen::addSwimmer() {
    swimmer_ = tide::Sprite::createWithTexture(demoTexture("demo/swimmer", bubbleImage(192)));
    swimmer_->setPosition(kDesign.width / 2.0f, kDesign.height / 2.0f);
    swimmer_->setColor({255, 200, 220});
    addChild(swimmer_, 1);
}

void DemoScreen::listenForInput() {
    auto* touches = tide::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](tide::Touch* touch, tide::Event*) { return touchBegan(touch); };
    touches->onTouchMoved = [this](tide::Touch* touch, tide::Event*) { touchMoved(touch); };
    touches->onTouchEnded = [this](tide::Touch*, tide::Event*) { touchEnded(); };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, this);

    auto* keys = tide::EventListenerKeyboard::create();
    // The key code is not looked at, so the release of any key this listener hears of sends the
    // bubble home.
    keys->onKeyReleased = [this](tide::KeyCode, tide::Event*) {
        tide::logMessage(tide::LogLevel::Info, "demo", "back key: the bubble swims home");
        swimTo({kDesign.width / 2.0f, kDesign.height / 2.0f}, 0.5f);
    };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
}

// The bubble swims to the finger and swells while it is held; a quick tap lets it finish the
// swim.
bool DemoScreen::touchBegan(tide::Touch* touch) {
    swimTo(touch->getLocation(), 0.2f);
    swell(1.2f);
    return true;
}

void DemoScreen::touchMoved(tide::Touch* touch) {
    // A swim still running would go on setting the position and pull the bubble away from the
    // finger.
    swimmer_->stopActionByTag(kSwimTag);
    swimmer_->setPosition(touch->getLocation());
}

void DemoScreen::touchEnded() { swell(1.0f); }

void DemoScreen::swimTo(tide::Vec2 place, float seconds) {
    // The back-out easing overshoots the goal a little and then settles on it.
    runOnSwimmer(tide::EaseBackOut::create(tide::MoveTo::create(seconds, place)), kSwimTag);
}

void DemoScreen::swell(float scale) {
    runOnSwimmer(tide::EaseBackOut::create(tide::ScaleTo::create(0.25f, scale)), kSwellTag);
}

// One swim and one swell at a time: a new one replaces the one with its tag.
void DemoScreen::runOnSwimmer(tide::Action* action, int tag) {
    // The old action must be stopped before the new one runs under the same tag, or the stop could
    // hit the new one.
    swimmer_->stopActionByTag(tag);
    action->setTag(tag);
    swimmer_->runAction(action);
}

void DemoScreen::update(float dt) {
    for (tide::Sprite* bubble : rising_) {
        tide::Vec2 at = bubble->getPosition();
        // Dividing by the scale makes small bubbles faster: 90 units a second at scale 1, 300 at
        // scale 0.3.
        at.y += kRiseSpeed * dt / bubble->getScale();
        // The 64-pixel bubble at full scale reaches 32 units from its centre, so with a margin of
        // 40 it leaves and comes back out of sight.
        if (at.y > kDesign.height + 40.0f) at = {kDesign.width * tide::randomUnit(), -40.0f};
        bubble->setPosition(at);
    }
}

}  // namespace player

// The fixture of the hair salon's tests: the game launched on the generated assets (images at
// their real sizes: a strand image is 56 x 215), then the salon opened on the layout file the
// assets hold, or on a layout of the test's own in which every strand waits far off the head
// except the few a test places.
#pragma once

#include <map>
#include <span>
#include <string>

#include "HairSalon.h"
#include "HairSalonViewConfig.h"
#include "ScreenMetrics.h"
#include "scene/transition_scene.h"
#include "menu_fixture.h"
#include "platform/property_list.h"
#include "render/particle_system.h"
#include "scene/sprite_batch_node.h"

namespace game_test {

inline constexpr int kLayoutStrands = 242;
inline constexpr int kStrandHeight = 215;  // of the generated strand images
// Where a test layout puts the strands a test does not place: outside the window, and
// farther than 1799 points from the dryer's first blow.
inline constexpr tide::Vec2 kStrandsAway{-3000.0f, -3000.0f};

// A layout of `count` front and back strands at kStrandsAway, except those given.
struct TestLayout {
    int frontCount = kLayoutStrands;
    int backCount = kLayoutStrands;
    std::map<int, tide::Vec2> front;
    std::map<int, tide::Vec2> back;
};

class HairSalonTest : public MenuTest {
protected:
    // Opens the salon on the generated layout.
    void enterSalon() {
        launch();
        openSalon();
    }
    // Opens the salon on a layout of the test's own.
    void enterSalon(const TestLayout& layout) {
        useLayout(layout);
        openSalon();
    }
    // As enterSalon, and waits until the salon takes touches.
    void enterSalonReady(const TestLayout& layout) {
        enterSalon(layout);
        wait(4.0);
    }
    // As enterSalonReady, with tools of the test's own, which must outlive the salon.
    void enterSalonReady(const TestLayout& layout, std::span<const HairSalon::Tool> tools) {
        useLayout(layout);
        openSalon(tools);
        wait(4.0);
    }

    void openSalon() { openSalon(HairSalon::scene()); }
    void openSalon(std::span<const HairSalon::Tool> tools) {
        tide::Scene* scene = tide::Scene::create();
        scene->addChild(tide::createInitialized<HairSalon>(tools));
        openSalon(scene);
    }
    void openSalon(tide::Scene* scene) {
        show(scene);
        salon = running<HairSalon>();
        ASSERT_NE(salon, nullptr);
    }

    // One step of a finger, and a frame for the game to follow it.
    void touch(tide::TouchPhase phase, tide::Vec2 at) {
        director.getEventDispatcher().dispatchTouch(phase, touchId_, at);
        director.stepFrames(1);
    }
    void down(tide::Vec2 at) {
        ++touchId_;
        touch(tide::TouchPhase::Began, at);
    }
    void move(tide::Vec2 at) { touch(tide::TouchPhase::Moved, at); }
    void up(tide::Vec2 at) { touch(tide::TouchPhase::Ended, at); }
    // Down at `from`, `steps` even moves to `to`, up there.
    void drag(tide::Vec2 from, tide::Vec2 to, int steps = 4) {
        down(from);
        for (int i = 1; i <= steps; ++i) move(from.lerp(to, static_cast<float>(i) / static_cast<float>(steps)));
        up(to);
    }

    // Gives a strand a known state: hanging at `rotation`, `length` of full length (both scales
    // as given), shown.
    static void setStrand(tide::Sprite* strand, float rotation, float length) {
        strand->setRotation(rotation);
        strand->setScale(PX(), length * PY());
        strand->setVisible(true);
    }
    // Gives front (or back) strand i a style and its image.
    void setStyle(bool front, int i, int style) {
        (front ? salon->FrontHair : salon->BackHair)[i]->setSpriteFrame(salon->strandFrame(style));
        (front ? salon->isFrontHairStraight : salon->isBackHairStraight)[i] = style;
    }

    HairSalon* salon = nullptr;

private:
    void useLayout(const TestLayout& layout) {
        launch();
        files.addFile("/assets/HairSalonConfig.plist", tide::writePropertyList(layoutFile(layout)));
        HairSalonViewConfig::Initialize();
    }
    static tide::ValueMap strandSet(int count, const std::map<int, tide::Vec2>& placed) {
        tide::ValueMap x, y;
        for (int i = 0; i < count; ++i) {
            auto found = placed.find(i);
            tide::Vec2 at = found == placed.end() ? kStrandsAway : found->second;
            x[std::to_string(i)] = std::to_string(at.x);
            y[std::to_string(i)] = std::to_string(at.y);
        }
        return {{"PosX", x}, {"PosY", y}};
    }
    static tide::ValueMap layoutFile(const TestLayout& layout) {
        // The character parts stay where the generated file puts them.
        tide::ValueMap root = tide::valueMapFromPropertyList(assetStandIns().at("HairSalonConfig.plist"), "layout");
        root["FrontHair"] = strandSet(layout.frontCount, layout.front);
        root["BackHair"] = strandSet(layout.backCount, layout.back);
        return root;
    }

    int touchId_ = 100;
};

}  // namespace game_test

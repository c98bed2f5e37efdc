// The fixture of the spa's tests: the game launched as on a device (so the tall-screen layout
// is on and the layer squashed), the spa shown at once, and a finger driven in the spa
// layer's own coordinates, one frame a step, wherever the squash puts them on the screen.
// The helpers that do a whole step of the treatment place the finger where each tool's
// working end lands on its target, from the tool's own geometry.
#pragma once

#include <initializer_list>
#include <string>

#include "GameGlobals.h"
#include "LevelScenes.h"
#include "Phase5.h"
#include "Phase5Layout.h"
#include "ScreenMetrics.h"
#include "render/particle_system.h"
#include "render/render_texture.h"
#include "scene/transition_scene.h"
// after the engine headers it leans on
#include "menu_fixture.h"

namespace spa_test {

using phase5::ToolNumber;
using tide::Vec2;

class SpaTest : public game_test::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        launch();
        enter();
    }

    // A new spa, with its first page shown unless `settle` is shorter than the icons' 1.2 s.
    void enter(double settle = 1.3) {
        show(Phase5::scene());
        spa = running<Phase5>();
        ASSERT_NE(spa, nullptr);
        wait(settle);
    }

    Vec2 onScreen(Vec2 inLayer) const { return spa->convertToWorldSpace(inLayer); }

    // --- the finger, in the layer's space --------------------------------------------------
    void down(Vec2 at) {
        finger = at;
        director.getEventDispatcher().dispatchTouch(tide::TouchPhase::Began, ++touchId, onScreen(at));
        director.stepFrames(1);
    }
    void moveTo(Vec2 at) {
        finger = at;
        director.getEventDispatcher().dispatchTouch(tide::TouchPhase::Moved, touchId, onScreen(at));
        director.stepFrames(1);
    }
    // From where the finger is to `at` in `steps` even moves.
    void slideTo(Vec2 at, int steps) {
        const Vec2 from = finger;
        for (int i = 1; i <= steps; ++i) moveTo(from + (at - from) * (static_cast<float>(i) / steps));
    }
    void up() {
        director.getEventDispatcher().dispatchTouch(tide::TouchPhase::Ended, touchId, onScreen(finger));
        director.stepFrames(1);
    }
    void tapAtLayer(Vec2 at) {
        down(at);
        up();
    }
    // Keeps the finger on the spot, moving it a hair every frame as a real finger does.
    void hold(double seconds) {
        const Vec2 at = finger;
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) moveTo(at + Vec2{i % 2 ? 0.5f : -0.5f, 0.0f});
        moveTo(at);
    }

    // --- the panel --------------------------------------------------------------------------
    // The finger down on a tool's icon.
    void pick(int tool) { down(spa->toolIcon[tool]->getPosition()); }
    void turnTo(int page) {
        while (spa->pageNumber != page) {
            tapAtLayer((spa->pageNumber < page ? spa->nextButton : spa->prevButton)->getPosition());
            wait(0.45);
        }
    }

    // --- where a tool must be held ----------------------------------------------------------
    // The finger that puts the middle of the tool sprite's box on `target`.
    Vec2 holding(int tool, Vec2 target) const {
        const tide::Sprite* sprite = spa->toolSprite[tool];
        const tide::Rect box = sprite->getBoundingBox();
        return target - (Vec2{box.getMidX(), box.getMidY()} - sprite->getPosition());
    }
    // The finger that puts a brush's tip, the spray's nozzle, the tweezers' points or the
    // pimple tools' tips on `target`.
    Vec2 tipOn(int tool, Vec2 target) const {
        switch (tool) {
            case phase5::kMaskBrush:
            case phase5::kDotMaskBrush: return target - phase5::brushTipOffset(tool);
            case phase5::kSpray: return target - Vec2{35.0f * PX(), 172.0f * PY()};
            case phase5::kTweezers: return target - Vec2{120.0f, 80.0f};
            case phase5::kPimpleRemover: return target - Vec2{-35.0f, 195.0f};
            case phase5::kCotton: return target - Vec2{-20.0f, 188.0f};
            default: return target;
        }
    }
    // The finger that lays the towel's wiping cloth over a drop's place.
    Vec2 towelOn(int towel, Vec2 drop) const {
        return towel == phase5::kTowel ? drop - Vec2{25.0f, 100.0f} : drop - Vec2{17.0f, 67.0f};
    }
    int coveredCheckPoints() const {
        int covered = 0;
        for (int i = 1; i <= Phase5::kCheckPointCount; ++i) covered += spa->progress.pointCovered[i];
        return covered;
    }
    static Vec2 checkPoint(int i) { return phase5::kCheckPoints[static_cast<std::size_t>(i - 1)]; }
    static Vec2 dropPlace(int i) { return phase5::kWaterDrops[static_cast<std::size_t>(i - 1)]; }
    // Where the shower wets the forehead and washes the face at once.
    static constexpr Vec2 kShowerOverFace{400.0f, 720.0f};

    // --- whole steps ------------------------------------------------------------------------
    // Brushes the tip over check points first..last (in order) and lifts.
    void brushCheckPoints(int brush, int first, int last) {
        pick(brush);
        for (int i = first; i <= last; ++i) slideTo(tipOn(brush, checkPoint(i)), 3);
        up();
    }
    // Showers the face until the mask has washed away (or `frames` frames), and lifts.
    void showerFace(int shower, int frames = 100) {
        pick(shower);
        slideTo(kShowerOverFace, 3);
        for (int i = 0; i < frames && spa->currentTool == shower; ++i) director.stepFrames(1);
        up();
    }
    // Wipes every drop's place in turn with the towel, and lifts.
    void towelDrops(int towel) {
        pick(towel);
        for (int i = 1; i <= Phase5::kWaterDropCount && spa->currentTool == towel; ++i) {
            slideTo(towelOn(towel, dropPlace(i)), 2);
        }
        up();
    }
    // The whole of a mask page: the mask, its washing and the drying.
    void treatMaskPage(int page) {
        const bool first = page == 1;
        turnTo(page);
        brushCheckPoints(first ? phase5::kMaskBrush : phase5::kDotMaskBrush, 1, Phase5::kCheckPointCount);
        showerFace(first ? phase5::kShower : phase5::kDotMaskShower);
        // The washing sends the shower home before the face is all wet; once more for the rest.
        showerFace(first ? phase5::kShower : phase5::kDotMaskShower, 10);
        towelDrops(first ? phase5::kTowel : phase5::kDotMaskTowel);
    }
    void layTool(int tool, Vec2 target) {
        pick(tool);
        slideTo(holding(tool, target), 4);
        up();
    }
    void treatCucumberPage() {
        turnTo(3);
        layTool(phase5::kLeftCucumber, spa->eyeballLeft->getPosition());
        layTool(phase5::kRightCucumber, spa->eyeballRight->getPosition());
        pick(phase5::kRinseShower);
        slideTo(spa->eyeballLeft->getPosition() + Vec2{133.0f, -14.0f}, 4);
        up();
    }
    // The pimple remover over every pimple, or the cotton over every mark.
    void removeAll(int tool) {
        pick(tool);
        for (int i = 1; i <= Phase5::kPimpleCount; ++i) {
            slideTo(tipOn(tool, phase5::kPimples[static_cast<std::size_t>(i - 1)]), 3);
        }
        up();
    }
    void treatPimplePage() {
        turnTo(4);
        removeAll(phase5::kPimpleRemover);
        wait(0.6);
        removeAll(phase5::kCotton);
        layTool(phase5::kLeftEyeCream, spa->eyelashLeft->getPosition());
        layTool(phase5::kRightEyeCream, spa->eyelashRight->getPosition());
        wait(2.5);
    }
    void holdOnFace(int tool, double seconds) {
        pick(tool);
        slideTo(holding(tool, spa->faceSprite->getPosition()), 3);
        hold(seconds);
        up();
    }
    void treatBrowPage() {
        turnTo(5);
        pick(phase5::kTweezers);
        for (int i = 1; i <= Phase5::kBrowHairCount; ++i) {
            slideTo(tipOn(phase5::kTweezers, phase5::kBrowHairs[static_cast<std::size_t>(i - 1)]), 3);
        }
        up();
        holdOnFace(phase5::kSteamer, 2.2);
        // The strip hangs 60 above the finger.
        layTool(phase5::kNoseStrip, spa->noseDirt->getPosition() - Vec2{0.0f, 60.0f});
        wait(0.3);
        tap(spa->toolSprite[phase5::kNoseStrip]);
        wait(0.8);
    }
    void treatGlowPage() {
        turnTo(6);
        pick(phase5::kSpray);
        for (int i = 1; i <= Phase5::kSprayCheckPoints; ++i) slideTo(tipOn(phase5::kSpray, checkPoint(i)), 3);
        up();
        holdOnFace(phase5::kGlowSponge, 2.2);
        holdOnFace(phase5::kShineSponge, 2.2);
    }

    // --- what was heard ---------------------------------------------------------------------
    std::size_t played(const std::string& file) const { return effectsPlayed(file); }
    // The last time `file` was played, if it was.
    const kit_test::RecordingAudio::Play* lastPlay(const std::string& file) const {
        for (auto it = audio.plays.rbegin(); it != audio.plays.rend(); ++it) {
            if (it->file == file) return &*it;
        }
        return nullptr;
    }
    bool stopped(tide::SoundId id) const {
        for (const auto& stop : audio.stops) {
            if (stop.id == id) return true;
        }
        return false;
    }

    Phase5* spa = nullptr;
    Vec2 finger;
    int touchId = 0;
};

}  // namespace spa_test

/*
 * Steps timed transitions frame by frame between two scenes that log their entries and exits, and
 * checks that log along with the running scene, the quads drawn and the touches delivered. Setup
 * brings the outgoing scene on and runs one frame, but only creates the incoming one, so a test
 * starts with "enter out" alone in the log. The fixture keeps its own reference to the outgoing
 * scene so that it can still be examined after the transition drops it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "input/event_dispatcher.h"
#include "recording_renderer.h"
#include "scene/sprite.h"
#include "scene/transition_scene.h"

namespace tide {
namespace {

// A scene that logs its entries and exits, and draws a sprite so its drawing can be seen.
class TracedScene : public Scene {
public:
    static TracedScene* create(std::string name, std::vector<std::string>* log) {
        TracedScene* scene = createInitialized<TracedScene>();
        scene->name_ = std::move(name);
        // Entering and leaving write through this pointer, so it must be set before the scene is
        // run.
        scene->log_ = log;
        Sprite* marker = Sprite::create();
        // Each scene draws this one sprite as one quad, so the quad count tells how many scenes
        // were drawn.
        marker->setTextureRect({0, 0, 1, 1});
        scene->addChild(marker);
        return scene;
    }
    void onEnter() override {
        log_->push_back("enter " + name_);
        Scene::onEnter();
    }
    void onExit() override {
        log_->push_back("exit " + name_);
        Scene::onExit();
    }

private:
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
};

class Transition : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        installServices({&recorder, nullptr, nullptr, nullptr, nullptr, nullptr});
        outgoing = TracedScene::create("out", &log);
        director.runWithScene(outgoing);
        director.stepFrames(1);
        incoming = TracedScene::create("in", &log);
        holdOutgoing = outgoing;
    }
    void TearDown() override {
        // Released while the engine is still up; as a member it would otherwise last until after
        // the base class has torn it down.
        holdOutgoing.reset();
        EngineTest::TearDown();
    }

    testing::RecordingRenderer recorder;
    std::vector<std::string> log;
    TracedScene* outgoing = nullptr;
    TracedScene* incoming = nullptr;
    RefPtr<Scene> holdOutgoing;
};

TEST_F(Transition, KeepsAndDrawsBothScenesUntilItEnds) {
    TransitionScene* transition = TransitionScene::create(0.5f, incoming);
    director.replaceScene(transition);
    director.stepFrames(1);
    EXPECT_EQ(director.getRunningScene(), transition);
    EXPECT_EQ(log, (std::vector<std::string>{"enter out", "enter in"}));
    EXPECT_TRUE(outgoing->isRunning());
    EXPECT_EQ(recorder.lastFrameStats().quads, 2u);  // both scenes draw

    // The first frame starts the transition at 0 s. At 60 frames a second, 29 more reach 0.483 s,
    // and the one after that reaches 0.5 s.
    director.stepFrames(29);
    EXPECT_EQ(director.getRunningScene(), transition);
    director.stepFrames(1);  // 0.5 s after it started
    EXPECT_EQ(director.getRunningScene(), incoming);
    EXPECT_EQ(log, (std::vector<std::string>{"enter out", "enter in", "exit out"}));  // "in" entered once
    EXPECT_FALSE(outgoing->isRunning());
    EXPECT_TRUE(incoming->isRunning());
    EXPECT_EQ(recorder.lastFrameStats().quads, 1u);
    // The one reference left is the fixture's own.
    EXPECT_EQ(outgoing->getReferenceCount(), 1u);  // the transition let it go
}

TEST_F(Transition, InputWaitsForTheTransitionToEnd) {
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Returning false leaves the touch unclaimed, so id 0 can begin again without an end in
    // between.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches, false; };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, incoming);
    director.replaceScene(TransitionScene::create(0.2f, incoming));
    director.stepFrames(2);
    director.getEventDispatcher().dispatchTouch(TouchPhase::Began, 0, {1, 1});
    EXPECT_EQ(touches, 0);
    // That makes 22 frames, well past the 12 that 0.2 s takes.
    director.stepFrames(20);
    director.getEventDispatcher().dispatchTouch(TouchPhase::Began, 0, {1, 1});
    EXPECT_EQ(touches, 1);
}

TEST_F(Transition, ReplacedMidwayBothOfItsScenesLeave) {
    director.replaceScene(TransitionScene::create(1.0f, incoming));
    director.stepFrames(10);
    Scene* third = TracedScene::create("third", &log);
    director.replaceScene(third);
    director.stepFrames(1);
    EXPECT_EQ(director.getRunningScene(), third);
    // Both scenes leave, the outgoing one first, before the third enters.
    EXPECT_EQ(log, (std::vector<std::string>{"enter out", "enter in", "exit out", "exit in", "enter third"}));
    director.stepFrames(120);  // the abandoned transition never hands over
    EXPECT_EQ(director.getRunningScene(), third);
}

}  // namespace
}  // namespace tide

/*
 * Drives the director frame by frame through the fixture and checks what each frame does to
 * scenes, actions, textures, view geometry and statistics. A scene handed over only waits until
 * the next step, so the tests step at least one frame before they look at the result. Time moves
 * in steps of a sixtieth of a second, which turns durations into frame counts: 30 frames make half
 * a second. The director is one shared instance that the fixture purges after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "action/composite_actions.h"
#include "action/instant_actions.h"
#include "action/motion_actions.h"
#include "engine_fixture.h"
#include "input/touch_listener.h"
#include "platform/services.h"
#include "recording_renderer.h"
#include "platform/view.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/scene.h"
#include "scene/sprite.h"
#include "scene/transition_scene.h"

namespace tide {
namespace {

class DirectorTest : public testing::EngineTest {};

// Raises the caller's flag when destroyed, so the flag must outlive the object.
class Counted : public Ref {
public:
    explicit Counted(bool* freed) : freed_(freed) {}
    ~Counted() override { *freed_ = true; }

private:
    bool* freed_;
};

TEST_F(DirectorTest, AutoreleasedObjectsLiveUntilTheEndOfTheNextFrame) {
    bool freed = false;
    autoreleased(new Counted(&freed));
    EXPECT_FALSE(freed);
    bool freedInFrame = true;
    Scene* scene = Scene::create();
    scene->schedule([&](float) { freedInFrame = freed; }, "look");
    director.runWithScene(scene);
    director.stepFrames(1);
    EXPECT_TRUE(freed);
    director.stepFrames(1);
    EXPECT_TRUE(freedInFrame);  // seen freed only in the frame after
}

TEST_F(DirectorTest, SceneChangesWaitForTheFrameAndTheOldSceneLeaves) {
    // Records the scenes the observer is given, to show at the end that each change was reported
    // once and in order.
    std::vector<Scene*> handed;
    director.setSceneObserver([&](Scene* s) { handed.push_back(s); });
    Scene* first = Scene::create();
    director.runWithScene(first);
    // Handing over the scene only queues it. It enters with the frame stepped next.
    EXPECT_EQ(director.getRunningScene(), nullptr);
    director.stepFrames(1);
    EXPECT_EQ(director.getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());

    // Five seconds are far longer than the one frame stepped below, so the action can only
    // disappear through the cleanup on leaving.
    first->runAction(DelayTime::create(5));
    // Keeps the first scene alive after the director lets go, so that its state can still be read.
    RefPtr<Scene> watch(first);
    Scene* second = Scene::create();
    director.replaceScene(second);
    director.stepFrames(1);
    EXPECT_EQ(director.getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);  // cleaned up
    EXPECT_EQ(first->getReferenceCount(), 1u);          // only the watcher holds it
    EXPECT_EQ(handed, (std::vector<Scene*>{first, second}));
}

TEST_F(DirectorTest, SceneChangesForgetTheTexturesOfScenesNoLongerOnShow) {
    for (const char* name : {"menu.png", "level.png", "next.png", "ring.png", "loose.png"}) addImageFile(name, 4, 4);
    TextureCache& cache = director.getTextureCache();
    // Returns the node it was given, which is why the callers may cast the result back to the type
    // they passed in.
    auto sceneShowing = [](Node* scene, const char* image) {
        scene->addChild(Sprite::create(image));
        return scene;
    };
    // A scene coming in through a transition that draws its ring.
    auto through = [&](Scene* incoming) {
        // The ring is a child of the transition itself and not of the incoming scene, so its
        // texture is held only by transitions.
        return static_cast<TransitionScene*>(sceneShowing(TransitionScene::create(0.5f, incoming), "ring.png"));
    };
    director.runWithScene(static_cast<Scene*>(sceneShowing(Scene::create(), "menu.png")));
    director.stepFrames(1);
    cache.addImage("loose.png");  // loaded, then shown by nothing

    director.replaceScene(through(static_cast<Scene*>(sceneShowing(Scene::create(), "level.png"))));
    // Forty frames are about 0.67 seconds, past the 0.5 seconds of the transition.
    director.stepFrames(40);  // the transition runs out and the level is the scene
    EXPECT_EQ(cache.getTextureForKey("loose.png"), nullptr) << "the change of scene forgot what nothing showed";
    // Textures are forgotten when the replacement begins, and at that moment the menu is still on
    // show as the outgoing scene. The later step from transition to level does not forget again,
    // so the menu's picture stays cached.
    EXPECT_NE(cache.getTextureForKey("menu.png"), nullptr) << "the end of a transition forgets nothing";
    EXPECT_NE(cache.getTextureForKey("ring.png"), nullptr);

    director.replaceScene(through(static_cast<Scene*>(sceneShowing(Scene::create(), "next.png"))));
    // After one frame the second transition is still running: the level is going out and the next
    // scene is coming in, so both count as on show. The menu belongs to neither.
    director.stepFrames(1);
    EXPECT_EQ(cache.getTextureForKey("menu.png"), nullptr) << "two scenes back";
    for (const char* kept : {"level.png", "next.png", "ring.png"}) {
        EXPECT_NE(cache.getTextureForKey(kept), nullptr) << kept << ": on show, or the transition's own";
    }
}

// The figures follow what the scene on show holds, not what the cache keeps for later: a
// screen left and entered again holds the same as the first time.
TEST_F(DirectorTest, HoldingsCountWhatTheScreensOnShowHold) {
    for (const char* name : {"a.png", "b.png"}) addImageFile(name, 8, 4);
    // Builds a scene with a known number of each thing counted. The move lasts 10 seconds and the
    // one-shot callback waits 100, so neither finishes within the frames stepped and the figures
    // stay steady.
    auto screen = [](const char* image) {
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::create(image);
        scene->addChild(sprite);
        sprite->runAction(MoveBy::create(10.0f, {5, 5}));
        scene->schedule([](float) {}, "tick");
        scene->scheduleOnce([](float) {}, 100.0f, "later");
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, sprite);
        return scene;
    };
    // The first figures are compared as differences from this, so whatever is already held before
    // the screen does not matter.
    Holdings before = director.holdings();
    director.runWithScene(screen("a.png"));
    director.stepFrames(2);
    Holdings onA = director.holdings();
    // The scene and its sprite.
    EXPECT_EQ(onA.nodes - before.nodes, 2u);
    EXPECT_EQ(onA.actions - before.actions, 1u);
    // The repeating callback and the one still waiting for its delay.
    EXPECT_EQ(onA.callbacks - before.callbacks, 2u);
    EXPECT_EQ(onA.listeners - before.listeners, 1u);
    EXPECT_EQ(onA.textures - before.textures, 1u);
    // An image of 8 by 4 pixels at four bytes each gives 128 bytes.
    EXPECT_EQ(onA.textureBytes - before.textureBytes, 8u * 4u * 4u);

    director.replaceScene(TransitionScene::create(0.5f, screen("b.png")));
    director.stepFrames(40);
    EXPECT_NE(director.getTextureCache().getTextureForKey("a.png"), nullptr) << "kept after the transition";
    Holdings onB = director.holdings();
    EXPECT_EQ(onB.textures, onA.textures) << "a.png, which only the cache holds, is left out";
    // Equal only once the transition object itself is gone, which is why the frames above run past
    // its end.
    EXPECT_EQ(onB.objects, onA.objects);

    director.replaceScene(screen("a.png"));
    director.stepFrames(2);
    Holdings again = director.holdings();
    // Pointers to members let one loop compare the listed figures between the first and second
    // visit to the same screen.
    for (auto figure : {&Holdings::objects, &Holdings::nodes, &Holdings::actions, &Holdings::callbacks,
                        &Holdings::listeners, &Holdings::textures, &Holdings::textureBytes}) {
        EXPECT_EQ(again.*figure, onA.*figure);
    }
}

TEST_F(DirectorTest, PausingHoldsTimeButKeepsDrawing) {
    Scene* scene = runScene();
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, "tick");
    Node* mover = Node::create();
    scene->addChild(mover);
    mover->runAction(MoveBy::create(1.0f, {60, 0}));
    director.stepFrames(10);
    director.pause();
    director.stepFrames(30);
    EXPECT_EQ(ticks, 10);
    // The move covers 60 units in 60 frames, one unit a frame, so ten frames reach 10 and the
    // paused ones add nothing.
    EXPECT_NEAR(mover->getPositionX(), 10.0f, 1e-3f);
    // One frame from starting the scene, ten running and thirty paused.
    EXPECT_EQ(director.getTotalFrames(), 41u);  // frames, and so drawing, go on
    director.resume();
    director.stepFrames(50);
    // Ten ticks before the pause and fifty after it. Resuming does not make up for the thirty
    // missed.
    EXPECT_EQ(ticks, 60);
    EXPECT_NEAR(mover->getPositionX(), 60.0f, 1e-3f);
    // Total time, unlike the scene's, includes the pause: 41 frames and then 50 more.
    EXPECT_NEAR(director.getTotalTime(), 91.0 / 60.0, 1e-5);
}

TEST_F(DirectorTest, TheDesignSizeIsTheWindowAndAPortraitFrameOfAnyShapeStretchesOntoIt) {
    director.setView(View::create("test", {1080, 2400}));
    EXPECT_EQ(director.getWinSize(), (Size{1080, 2400}));  // before the design size: the frame
    director.setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(director.getWinSize(), (Size{768, 1024}));
    EXPECT_EQ(director.getFrameSize(), (Size{1080, 2400}));
    EXPECT_EQ(director.getGameFrameSize(), (Size{1080, 2400}));
    // Exact fit: y flips, nothing is cropped.
    EXPECT_EQ(director.convertToDesign({0, 0}), (Vec2{0, 1024}));
    EXPECT_EQ(director.convertToDesign({1080, 2400}), (Vec2{768, 0}));
    // A quarter across and a quarter down: x is 768 / 4 = 192, and y, counted from the bottom, is
    // 1024 - 256 = 768.
    EXPECT_EQ(director.convertToDesign({270, 600}), (Vec2{192, 768}));
    EXPECT_EQ(Layer::create()->getContentSize(), (Size{768, 1024}));
}

TEST_F(DirectorTest, ALandscapeFrameShowsTheGameAsAPortraitBetweenBars) {
    director.setView(View::create("test", {1600, 900}));
    director.setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(director.getFrameSize(), (Size{1600, 900}));
    // The full height is used and the width follows at 9 to 16: 900 * 9 / 16 = 506.25.
    EXPECT_EQ(director.getGameFrameSize(), (Size{506.25f, 900}));
    // The viewport is in whole pixels: 506 wide, with (1600 - 506) / 2 = 547 left on either side.
    EXPECT_EQ(director.getView()->getViewport(), (Rect{547, 0, 506, 900}));
    // Through the viewport: its corners are the design area's, the bars lie outside it.
    EXPECT_EQ(director.convertToDesign({547, 0}), (Vec2{0, 1024}));
    EXPECT_EQ(director.convertToDesign({1053, 900}), (Vec2{768, 0}));
    // Points in the bars are not clamped to the edge: x = 300 gives (300 - 547) * 768 / 506, about
    // -375.
    EXPECT_LT(director.convertToDesign({300, 450}).x, 0.0f);
    EXPECT_GT(director.convertToDesign({1300, 450}).x, 768.0f);
}

TEST_F(DirectorTest, AResizedFrameKeepsTheGamesShapeWithBarsWhereItIsWiderOrTaller) {
    struct Case {
        Size made, resized;
        Rect viewport;
    };
    // The shape is that of the frame the view was made with. At 1080x2400 the picture keeps its
    // 1920 rows and the other 480 split into two bars of 240. In the last row the width works out
    // at 0.75 of a pixel, and the viewport still gets one.
    const Case cases[] = {
        {{1080, 1920}, {1080, 1920}, {0, 0, 1080, 1920}},
        {{1080, 1920}, {540, 960}, {0, 0, 540, 960}},
        {{1080, 1920}, {1080, 2400}, {0, 240, 1080, 1920}},  // bars above and below
        {{1080, 1920}, {1600, 900}, {547, 0, 506, 900}},     // and at the sides
        {{415, 899}, {416, 899}, {0, 0, 415, 899}},          // the odd pixel is a bar
        {{768, 1024}, {1, 1}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        View* view = View::create("test", c.made);
        view->setFrameSize(c.resized);
        EXPECT_EQ(view->getViewport(), c.viewport) << c.resized.width << "x" << c.resized.height;
        // Resizing moves the viewport but leaves the game's own frame size as it was made.
        EXPECT_EQ(view->getGameFrameSize(), c.made);
    }
}

TEST_F(DirectorTest, BadSettingsAreRefusedAndLogged) {
    testing::LogCapture logs;
    director.setAnimationInterval(0);
    director.setDesignResolutionSize(0, 1024, ResolutionPolicy::EXACT_FIT);
    director.replaceScene(nullptr);
    EXPECT_FLOAT_EQ(director.getAnimationInterval(), 1.0f / 60.0f);
    EXPECT_EQ(director.getWinSize(), (Size{768, 1024}));
    // One message for each refused call, and the values from before stay in force.
    EXPECT_EQ(logs.lines.size(), 3u);
}

TEST_F(DirectorTest, StatisticsAreLoggedOnceASecondWhileSwitchedOn) {
    testing::LogCapture logs;
    runScene();
    director.stepFrames(120);
    EXPECT_EQ(logs.count("stats:"), 0u);
    director.setDisplayStats(true);
    director.stepFrames(120);
    // The 120 frames make two seconds, so two reports.
    EXPECT_EQ(logs.count("stats: 60.0 fps"), 2u);
}

// The overlay goes over the scene, in the bottom-left corner, and with it its font's texture,
// which is given back when the director is torn down.
TEST_F(DirectorTest, StatisticsDrawTheirOverlayOverTheSceneWhileSwitchedOn) {
    testing::RecordingRenderer recorder;
    // Takes the place of the fixture's renderer before anything is drawn, so that each quad can be
    // inspected.
    installServices({.renderer = &recorder});
    addImageFile("shell.png", 768, 1024);
    Scene* scene = runScene();
    Sprite* scenery = Sprite::create("shell.png");
    // Centred, the picture covers the whole design area, so the overlay in the corner has to be
    // drawn on top of it.
    scenery->setPosition(384, 512);
    scene->addChild(scenery);
    director.stepFrames(1);
    // With a single draw, its texture is known to be the scene's and tells scene from overlay
    // below.
    ASSERT_EQ(recorder.draws.size(), 1u);
    TextureId picture = recorder.draws[0].texture;

    director.setDisplayStats(true);
    director.stepFrames(2);
    // The figure counts the scene's one draw and not the overlay's own quads, though the recorder
    // sees those too. The frame rate in front of it is left unchecked.
    EXPECT_TRUE(director.getStatsOverlay().text().ends_with(" fps 1 draws")) << director.getStatsOverlay().text();
    ASSERT_GT(recorder.draws.size(), 2u);
    EXPECT_EQ(recorder.draws[0].texture, picture) << "the scene first";
    for (std::size_t i = 1; i < recorder.draws.size(); ++i) {
        const Quad& quad = recorder.draws[i].quad;
        EXPECT_NE(recorder.draws[i].texture, picture);
        EXPECT_LT(quad.tr.x, 400.0f) << "in the bottom-left corner";
        EXPECT_LT(quad.tr.y, 60.0f);
    }
    // Taken while both textures are alive, so that the teardown below must lower it by exactly
    // two.
    std::size_t withOverlay = recorder.liveTextures();

    director.setDisplayStats(false);
    director.stepFrames(1);
    EXPECT_EQ(recorder.draws.size(), 1u);
    // The recorder is local to this test, so the textures have to be given back and the services
    // reset before it goes out of scope, ahead of the fixture's own teardown.
    director.purge();
    EXPECT_EQ(recorder.liveTextures(), withOverlay - 2) << "the scene's picture and the overlay's font";
    resetServices();
}

TEST_F(DirectorTest, EndFinishesTheFrameThenTearsDown) {
    Scene* scene = runScene();
    // With a delay of zero the callback is due in the next frame, so the end is requested from
    // inside a running update.
    scene->scheduleOnce([&](float) { director.end(); }, 0, "quit");
    // More steps than needed: those after the teardown must not count frames or bring a scene
    // back.
    director.stepFrames(5);
    EXPECT_TRUE(director.hasEnded());
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getTotalFrames(), 0u);  // torn down after the second frame
}

}  // namespace
}  // namespace tide

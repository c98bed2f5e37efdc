// Director: runs the scenes and the frame loop.
//
// One frame, mainLoop(dt), does in order: (input has been dispatched by the platform before)
// the scheduler and the actions, unless the director is paused; the pending scene change; the
// drawing of the running scene through tide::renderer(); the draining of the autorelease pool;
// the write of the settings, when anything since the last frame flushed them (so the flushes
// of a frame make one write). Pausing and purging write flushed settings too.
// Tests step the clock at a fixed 1/60 s with stepFrames(n).
//
// Screens see the design size (768 x 1024) as the window size. The physical frame, of any
// size, shows the whole design area stretched to it in both directions (exact fit); points in
// view coordinates (frame pixels, origin top left) convert to design units.
//
// Scene changes wait for the frame loop: the first scene enters, or a new one replaces the
// running one, at the scene-change step of the next frame. A transition scene keeps both
// scenes alive and running until it finishes; input is not delivered meanwhile.
//
// Textures follow the screens on show: once a frame has changed the scene (and drained the
// autorelease pool), the textures that nothing but the cache still holds are forgotten. A
// transition keeps its outgoing scene, and so its textures, until it ends, and its end forgets
// nothing, so the pictures of a transition serve the next one; the cache holds the screens
// on show and the one before, not every screen visited.
#pragma once

#include <cstdint>
#include <functional>

#include "action/action_manager.h"
#include "base/math.h"
#include "base/ref.h"
#include "input/event_dispatcher.h"
#include "render/stats_overlay.h"
#include "render/texture_cache.h"
#include "scene/scheduler.h"

namespace tide {

class Node;
class Scene;
class View;

enum class ResolutionPolicy { EXACT_FIT };
enum class Projection { ORTHOGRAPHIC_2D };

// Where the time of a frame went, in seconds of the steady clock: the update (scheduler,
// actions, scene change, autorelease pool) and the drawing (visiting the scene and submitting
// it; the device may still be drawing when it ends).
struct FrameTimes {
    double updateSeconds = 0.0;
    double drawSeconds = 0.0;
};

// What the game holds, as the engine counts it. Unlike the memory of the process, which
// follows the allocator, the caches and the driver, these figures follow only what the game
// does: the same frames and input give the same figures on any machine. The textures that
// only the texture cache holds, kept from the screens before, are left out, so that the
// figures tell what the screens on show hold.
struct Holdings {
    std::size_t objects = 0;    // reference-counted objects of every kind
    std::size_t nodes = 0;
    std::size_t actions = 0;    // running
    std::size_t callbacks = 0;  // scheduled: timed callbacks and per-frame updates
    std::size_t listeners = 0;  // of touches and keys
    std::size_t textures = 0;   // showing anything
    std::size_t textureBytes = 0;
};

class Director {
public:
    // The fixed step of stepFrames.
    static constexpr float kFixedFrameStep = 1.0f / 60.0f;
    // Called with each scene handed to runWithScene or replaceScene.
    using SceneObserver = std::function<void(Scene*)>;

    static Director* getInstance();

    // --- scenes ----------------------------------------------------------------------------
    void runWithScene(Scene* scene);
    // Replaces the running scene (a transition scene wrapping the incoming one gives a
    // transition). With no scene running yet it behaves as runWithScene.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    // Called by a transition when it is done: its incoming scene takes over at the next
    // scene-change step (not reported to the scene observer, which saw it already).
    void completeTransition(Scene* incoming);
    void setSceneObserver(SceneObserver observer) { sceneObserver_ = std::move(observer); }

    // --- the loop --------------------------------------------------------------------------
    void mainLoop(float dt);
    void stepFrames(int frames);
    // Holds the scheduler and the actions; drawing and input go on. Flushed settings are
    // written at once: an app sent to the background may be stopped without another frame.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return animationInterval_; }
    float getDeltaTime() const { return deltaTime_; }
    uint64_t getTotalFrames() const { return totalFrames_; }
    // Simulated time: the sum of every frame's dt.
    double getTotalTime() const { return totalTime_; }
    // The last completed frame's.
    FrameTimes getLastFrameTimes() const { return lastFrameTimes_; }

    // With statistics on, the frame rate and the draw calls are drawn over the scene (see
    // StatsOverlay), and a line with the frame rate, draw calls and quads is logged once a
    // second of simulated time.
    void setDisplayStats(bool display);
    bool isDisplayStats() const { return displayStats_; }
    const StatsOverlay& getStatsOverlay() const { return statsOverlay_; }

    // --- window and design space -----------------------------------------------------------
    // The view the platform made for its window (or headless surface); null until one is set.
    View* getView() const { return view_.get(); }
    void setView(View* view);
    // The frame size in pixels: the view's, or the design size when there is no view.
    Size getFrameSize() const;
    // The game's own frame in pixels, the screen the game is laid out for (see View): the
    // view's, or the design size when there is no view.
    Size getGameFrameSize() const;
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size once set; the frame size before.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }
    void setProjection(Projection projection);
    Projection getProjection() const { return projection_; }
    // View coordinates (frame pixels, origin top left, y down) to design units, through the
    // viewport: a point on the bars around it lies outside the design area.
    Vec2 convertToDesign(Vec2 viewPoint) const;

    // --- services --------------------------------------------------------------------------
    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return eventDispatcher_; }
    TextureCache& getTextureCache() { return textureCache_; }
    Holdings holdings() const;

    // --- ending ----------------------------------------------------------------------------
    // Asks for the end: the current frame finishes, then everything is torn down and
    // hasEnded() tells the platform to stop its loop.
    void end() { endRequested_ = true; }
    bool hasEnded() const { return ended_; }
    // Tears everything down now (not from inside the frame loop): the running and pending
    // scenes leave and are released, every callback, action, listener and texture goes, the
    // autorelease pool is drained, flushed settings are written and the director's settings
    // return to their defaults.
    void purge();

private:
    Director();

    void enterNextScene();
    void drawScene();
    void logStats();
    void applyFrameSize();

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    TextureCache textureCache_;
    StatsOverlay statsOverlay_;

    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    RefPtr<View> view_;
    SceneObserver sceneObserver_;

    Size designSize_;
    bool designSizeSet_ = false;
    Projection projection_ = Projection::ORTHOGRAPHIC_2D;
    float animationInterval_ = kFixedFrameStep;
    bool paused_ = false;
    bool displayStats_ = false;
    bool inMainLoop_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
    float deltaTime_ = 0.0f;
    uint64_t totalFrames_ = 0;
    double totalTime_ = 0.0;
    double statsTime_ = 0.0;
    uint64_t statsFrames_ = 0;
    FrameTimes lastFrameTimes_;
    bool textureSweepDue_ = false;
};

// Gives `node` the window's size, a centred anchor and its origin on its position: the
// geometry of scenes, layers and menus.
void fillWindow(Node& node);

}  // namespace tide

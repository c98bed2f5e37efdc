/*
 * Runs frames and holds the requests that must wait for a fixed point in them. next_ is taken up
 * by enterNextScene() between update and drawing, textureSweepDue_ after the autorelease pool has
 * drained, and endRequested_ once the frame is over, when purge() takes everything down. The
 * statistics log and getTotalTime() go by the sum of dt, while lastFrameTimes_ goes by the steady
 * clock.
 */
#include "scene/director.h"

#include <chrono>

#include "base/frame_time.h"
#include "base/log.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform/view.h"
#include "render/renderer.h"
#include "scene/scene.h"
#include "scene/transition_scene.h"

namespace tide {

Director* Director::getInstance() {
    // Never destroyed: nodes that outlive main still find the director's services.
    static Director* director = new Director();
    return director;
}

Director::Director() : designSize_(View::kDefaultFrameSize) {}

void fillWindow(Node& node) {
    node.setContentSize(Director::getInstance()->getWinSize());
    node.setAnchorPoint({0.5f, 0.5f});
    node.setIgnoreAnchorPointForPosition(true);
}

// --- scenes --------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (running_ || next_) {
        TIDE_LOG_WARN("director: runWithScene while a scene runs; replacing it instead");
    }
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        TIDE_LOG_ERROR("director: replaceScene was given no scene");
        return;
    }
    // A second call before the next frame overwrites the first, so only the last scene is entered,
    // though the observer is told of both.
    next_ = scene;
    if (sceneObserver_) sceneObserver_(scene);
}

void Director::completeTransition(Scene* incoming) { next_ = incoming; }

// next_ is emptied before any scene is called, so a change asked for in onEnter() or onExit()
// waits for the next frame instead of being lost. The local old keeps the outgoing scene alive
// through its exit calls, during which getRunningScene() already gives the new one.
void Director::enterNextScene() {
    RefPtr<Scene> next = std::move(next_);
    RefPtr<Scene> old = running_;
    running_ = next;
    eventDispatcher_.setSceneRoot(next.get());

    if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
        // The outgoing scene stays running under the transition until it finishes.
        transition->setOutgoingScene(old.get());
    } else if (old) {
        old->onExit();
        old->cleanup();
    }
    // The end of a transition drops no texture: its own pictures serve the next one.
    textureSweepDue_ = dynamic_cast<TransitionScene*>(old.get()) == nullptr;
    eventDispatcher_.setEnabled(dynamic_cast<TransitionScene*>(next.get()) == nullptr);
    // The incoming scene of a finished transition has been running under it, and must not enter
    // twice.
    if (!next->isRunning()) next->onEnter();
}

// --- the loop ------------------------------------------------------------------------------

namespace {

double secondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

void Director::mainLoop(float dt) {
    if (ended_) return;
    const auto started = std::chrono::steady_clock::now();
    // While this is set, purge() called from a callback only asks for the end, so nothing is torn
    // down under the code that is using it.
    inMainLoop_ = true;
    deltaTime_ = dt;
    ++totalFrames_;
    totalTime_ += dt;
    // The frame count and total time above go on while paused; only these two stop.
    if (!paused_) {
        scheduler_.update(dt);
        actionManager_.update(dt);
    }
    // A scene asked for by a callback or action just above is entered and drawn in this same
    // frame.
    if (next_) enterNextScene();
    const auto drawStarted = std::chrono::steady_clock::now();
    drawScene();
    const auto drawn = std::chrono::steady_clock::now();
    AutoreleasePool::shared().drain();
    settings().writeFlushed();
    // The sweep has to follow the drain: a reference still owed to the pool would keep a texture's
    // count above 1 and hide it from removeUnusedTextures().
    if (textureSweepDue_) {
        textureCache_.removeUnusedTextures();
        textureSweepDue_ = false;
    }
    const auto done = std::chrono::steady_clock::now();
    // The update figure is the time on both sides of the drawing: 2 ms before and 1 ms after a 5
    // ms drawing give 3 ms and 5 ms.
    lastFrameTimes_ = {secondsBetween(started, drawStarted) + secondsBetween(drawn, done), secondsBetween(drawStarted, drawn)};
    if (displayStats_) logStats();
    inMainLoop_ = false;
    if (endRequested_) {
        // inMainLoop_ must be false by now, or purge() would only ask for the end again. purge()
        // also clears ended_, so the flag is set after it.
        purge();
        ended_ = true;
    }
}

void Director::stepFrames(int frames) {
    for (int i = 0; i < frames && !ended_; ++i) mainLoop(kFixedFrameStep);
}

void Director::drawScene() {
    Renderer& r = renderer();
    r.beginFrame();  // which clears the frame
    if (running_) running_->visit(r, AffineTransform::identity());
    if (displayStats_) statsOverlay_.draw(r);
    r.endFrame();
}

void Director::setDisplayStats(bool display) {
    displayStats_ = display;
    // Counting starts afresh, so the first line logged leaves out the frames drawn before this
    // call.
    statsTime_ = totalTime_;
    statsFrames_ = 0;
}

void Director::logStats() {
    ++statsFrames_;
    // The rate is measured in simulated time: 60 frames of 1/60 s log as about 60 fps however long
    // they really took.
    if (!hasReached(totalTime_ - statsTime_, 1.0)) return;
    RenderStats stats = renderer().lastFrameStats();
    logMessage(LogLevel::Info, "tide", "stats: %.1f fps, %zu draw calls, %zu quads",
               static_cast<double>(statsFrames_) / (totalTime_ - statsTime_), stats.drawCalls, stats.quads);
    statsTime_ = totalTime_;
    statsFrames_ = 0;
}

Holdings Director::holdings() const {
    Texture2D::Totals textures = Texture2D::liveTotals();
    Texture2D::Totals cachedOnly = textureCache_.unusedTotals();
    // The cached textures are among the live ones and both counts skip empty textures, so the
    // subtraction cannot wrap below zero. With 10 live and 3 held by the cache alone, 7 are
    // reported. Each is a reference-counted object as well, so the object count drops by the same
    // number.
    textures.textures -= cachedOnly.textures;
    textures.bytes -= cachedOnly.bytes;
    return {.objects = Ref::liveCount() - cachedOnly.textures,
            .nodes = Node::liveCount(),
            .actions = actionManager_.getNumberOfRunningActions(),
            .callbacks = scheduler_.callbackCount(),
            .listeners = eventDispatcher_.listenerCount(),
            .textures = textures.textures,
            .textureBytes = textures.bytes};
}

// An app in the background may be stopped without another frame.
void Director::pause() {
    paused_ = true;
    settings().writeFlushed();
}

void Director::resume() { paused_ = false; }

void Director::setAnimationInterval(float seconds) {
    // The negated comparison refuses NaN along with zero and negative values.
    if (!(seconds > 0.0f)) {
        TIDE_LOG_ERROR("director: animation interval %g refused", static_cast<double>(seconds));
        return;
    }
    animationInterval_ = seconds;
}

// --- window and design space ---------------------------------------------------------------

void Director::setView(View* view) {
    view_ = view;
    if (view) view->setFrameSize(view->getFrameSize());
}

Size Director::getFrameSize() const { return view_ ? view_->getFrameSize() : designSize_; }

Size Director::getGameFrameSize() const { return view_ ? view_->getGameFrameSize() : designSize_; }

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    if (!(width > 0.0f && height > 0.0f)) {
        TIDE_LOG_ERROR("director: design resolution %gx%g refused", static_cast<double>(width),
                       static_cast<double>(height));
        return;
    }
    designSize_ = Size(width, height);
    designSizeSet_ = true;
    renderer().setDesignSize(designSize_);
}

Size Director::getWinSize() const { return designSizeSet_ ? designSize_ : getFrameSize(); }

void Director::setProjection(Projection projection) {
    projection_ = projection;
    renderer().setDesignSize(getWinSize());
}

// Scales by the viewport and turns y over. With a 600 x 800 viewport at (100, 0) and a 768 x 1024
// design, the point (400, 200) gives x = 300 * 768 / 600 = 384 and y = 1024 - 200 * 1024 / 800 =
// 768. Without a view the scale is 1 and only y changes.
Vec2 Director::convertToDesign(Vec2 viewPoint) const {
    Rect viewport = view_ ? view_->getViewport() : Rect(Vec2{}, designSize_);
    Size win = getWinSize();
    Vec2 inViewport = viewPoint - viewport.origin;
    return {inViewport.x * win.width / viewport.size.width,
            win.height - inViewport.y * win.height / viewport.size.height};
}

// --- ending --------------------------------------------------------------------------------

void Director::purge() {
    if (inMainLoop_) {
        end();
        return;
    }
    RefPtr<Scene> running = std::move(running_);
    // The pending scene gets no exit call here; only the reference to it is dropped.
    next_ = nullptr;
    eventDispatcher_.setSceneRoot(nullptr);
    if (running) {
        if (running->isRunning()) running->onExit();
        running->cleanup();
    }
    // The local reference goes now, as it would otherwise hold the scene until after the pool
    // drain and the resets below. The services are cleared after the scene has left, which also
    // catches whatever it did not remove itself.
    running = nullptr;
    scheduler_.unscheduleAll();
    actionManager_.removeAllActions();
    eventDispatcher_.removeAllEventListeners();
    eventDispatcher_.setEnabled(true);
    textureCache_.removeAllTextures();
    textureCache_.setLoadObserver(nullptr);
    statsOverlay_.reset();
    sceneObserver_ = nullptr;
    view_ = nullptr;
    AutoreleasePool::shared().drain();
    // Written last, so settings flushed during the exit calls are included.
    settings().writeFlushed();

    // The one instance lives on and may run again, so its fields return to their starting values
    // by hand; a new field needs its line here too.
    designSize_ = View::kDefaultFrameSize;
    designSizeSet_ = false;
    projection_ = Projection::ORTHOGRAPHIC_2D;
    animationInterval_ = kFixedFrameStep;
    paused_ = false;
    displayStats_ = false;
    endRequested_ = false;
    ended_ = false;
    deltaTime_ = 0.0f;
    totalFrames_ = 0;
    lastFrameTimes_ = {};
    textureSweepDue_ = false;
    totalTime_ = 0.0;
    statsTime_ = 0.0;
    statsFrames_ = 0;
}

}  // namespace tide

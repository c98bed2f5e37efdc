/*
 * Feeds hand-made touches and key events straight into the event dispatcher over small node trees
 * and checks which listeners hear them and in what order. Most handlers append to one shared log
 * that is compared whole at the end, so a missing, extra or reordered call fails the test. A touch
 * is known by its id: listeners that return true from its beginning are the ones that hear the
 * moves and the end sent later under the same id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "input/event_dispatcher.h"
#include "input/keyboard_listener.h"
#include "input/touch_listener.h"
#include "scene/layer.h"

namespace tide {
namespace {

class TouchDispatch : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }

    // A listener on `node` that logs every event as "<name> <event>" and claims when told to.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims, bool swallows = false) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // Name and claim are captured by copy because the handler runs long after this call has
        // returned.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log.push_back(name + " began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        // A null node leaves the listener unregistered, so the caller can add it with a fixed
        // priority instead.
        if (node) {
            dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        }
        return listener;
    }
    Node* child(Node* parent, int z) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }
    // One tap adds three log entries for a listener that claims and one for a listener that
    // declines.
    void tap(Vec2 at = {100, 100}) {
        dispatcher().dispatchTouch(TouchPhase::Began, 0, at);
        dispatcher().dispatchTouch(TouchPhase::Moved, 0, at + Vec2{1, 1});
        dispatcher().dispatchTouch(TouchPhase::Ended, 0, at + Vec2{1, 1});
    }
    EventDispatcher& dispatcher() { return director.getEventDispatcher(); }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

// The two children of the scene share z 0, so the one added later is in front and its whole
// subtree goes first: front, then under at -1. The 5 of top counts only among the children of
// back, which puts it just ahead of its parent. Under and back claim without swallowing, so both
// go on to hear the move and the end.
TEST_F(TouchDispatch, TheFrontMostNodeHearsFirstAndClaimsFollowTheTouch) {
    Node* back = child(scene, 0);
    Node* front = child(scene, 0);
    Node* under = child(front, -1);  // draws under `front` itself
    Node* top = child(back, 5);      // on top within `back`, still behind `front`
    listen(back, "back", true);
    listen(front, "front", false);
    listen(under, "under", true);
    listen(top, "top", false);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "under began", "top began", "back began", "under moved",
                                             "back moved", "under ended", "back ended"}));
}

TEST_F(TouchDispatch, ASwallowingClaimKeepsTheTouchFromListenersBehind) {
    listen(child(scene, 0), "behind", true);
    // The listener behind would claim too, but it misses the beginning and therefore the move and
    // the end as well.
    listen(child(scene, 1), "front", true, /*swallows=*/true);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "front moved", "front ended"}));
}

TEST_F(TouchDispatch, FixedPrioritiesSitAroundTheSceneGraph) {
    // Negative priorities run before the node listeners and positive ones after, in ascending
    // order: -10, -1, node, 10. Adding 10 first shows that the order of registration does not
    // decide.
    dispatcher().addEventListenerWithFixedPriority(listen(nullptr, "after", false), 10);
    dispatcher().addEventListenerWithFixedPriority(listen(nullptr, "first", false), -10);
    dispatcher().addEventListenerWithFixedPriority(listen(nullptr, "second", false), -1);
    listen(child(scene, 0), "node", false);
    dispatcher().dispatchTouch(TouchPhase::Began, 0, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"first began", "second began", "node began", "after began"}));
}

TEST_F(TouchDispatch, OnlyRunningUnpausedNodesHearAndCleanupRemovesTheirListeners) {
    Node* offScene = Node::create();
    Node* paused = child(scene, 0);
    Node* leaving = child(scene, 0);
    listen(offScene, "off", true);
    listen(paused, "paused", true);
    listen(leaving, "leaving", true);
    paused->pause();
    std::size_t before = dispatcher().listenerCount();
    // Leaving the parent drops this node's listener from the count, while the paused one stays
    // registered and is merely silent.
    leaving->removeFromParent();
    EXPECT_EQ(dispatcher().listenerCount(), before - 1);
    tap();
    EXPECT_TRUE(log.empty());
    scene->addChild(offScene);
    paused->resume();
    tap();
    // Two listeners claim and log three entries each; the removed one would have made it nine.
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(TouchDispatch, ListenersChangedDuringDeliveryTakeEffectSafely) {
    Node* back = child(scene, 0);
    Node* front = child(scene, 1);
    // This node lies behind the remover's, so its listener is taken away before its turn in the
    // same delivery.
    EventListenerTouchOneByOne* victim = listen(back, "victim", true);
    auto* remover = EventListenerTouchOneByOne::create();
    remover->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("remover began");
        dispatcher().removeEventListener(victim);
        listen(front, "newcomer", false);
        front->removeFromParent();  // its own node leaves mid-delivery
        // The claim is returned after the node has gone and taken this listener with it, so no end
        // may follow.
        return true;
    };
    remover->onTouchEnded = [&](Touch*, Event*) { log.push_back("remover ended"); };
    dispatcher().addEventListenerWithSceneGraphPriority(remover, front);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"remover began"}));
}

TEST_F(TouchDispatch, TouchesArriveInDesignUnitsAndConvertIntoNodes) {
    Layer* layer = Layer::create();
    layer->setScale(0.5f);
    scene->addChild(layer);
    Vec2 local, previous;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* touch, Event* event) {
        local = event->getCurrentTarget()->convertTouchToNodeSpace(touch);
        return true;
    };
    listener->onTouchMoved = [&](Touch* touch, Event*) { previous = touch->getPreviousLocation(); };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, layer);

    director.setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    // Screen y runs down from the top and design y runs up, so y 0 becomes 1024 and the touch
    // begins at (384, 1024).
    dispatcher().dispatchTouch(TouchPhase::Began, 3, director.convertToDesign({384, 0}));  // top centre
    dispatcher().dispatchTouch(TouchPhase::Moved, 3, {10, 10});
    // Scaling is about the layer's centre, (384, 512): the touch is 512 above it, which at half
    // scale is 1024 layer units, giving y 512 + 1024 = 1536. x lies on the centre and stays 384.
    EXPECT_EQ(local, (Vec2{384, 1024 + 512}));  // the halved layer reaches twice as far
    EXPECT_EQ(previous, (Vec2{384, 1024}));
}

TEST_F(TouchDispatch, DisablingCancelsClaimedTouchesAndDeliversNothing) {
    listen(child(scene, 0), "node", true);
    dispatcher().dispatchTouch(TouchPhase::Began, 0, {1, 1});
    // The cancel comes from this call itself, not from the next event.
    dispatcher().setEnabled(false);
    dispatcher().dispatchTouch(TouchPhase::Ended, 0, {1, 1});
    dispatcher().dispatchTouch(TouchPhase::Began, 0, {1, 1});
    dispatcher().setEnabled(true);
    // The claim was cancelled and the second beginning was dropped while disabled, so this end
    // belongs to nobody.
    dispatcher().dispatchTouch(TouchPhase::Ended, 0, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"node began", "node cancelled"}));
}

TEST_F(TouchDispatch, KeyReleasesReachKeyboardListenersUntilOneStopsThem) {
    std::vector<std::string> keys;
    auto keyboard = [&](const std::string& name, bool stops) {
        auto* listener = EventListenerKeyboard::create();
        // The key list is a local taken by reference, which holds because the keys are sent before
        // the test returns; the parameters are copied since they end with the call to the helper.
        listener->onKeyReleased = [&keys, name, stops](KeyCode code, Event* event) {
            keys.push_back(name + (code == KeyCode::BACK ? " back" : " other"));
            if (stops) event->stopPropagation();
        };
        return listener;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(keyboard("level", false), child(scene, 0));
    // At z 1 the popup hears the release first and stops it, so "level back" is not logged.
    dispatcher().addEventListenerWithSceneGraphPriority(keyboard("popup", true), child(scene, 1));
    dispatcher().dispatchKey(KeyCode::BACK, false);
    dispatcher().dispatchKey(KeyCode::BACK, true);  // presses have no handler here
    EXPECT_EQ(keys, std::vector<std::string>{"popup back"});
}

}  // namespace
}  // namespace tide

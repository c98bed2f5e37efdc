// EventDispatcher: delivers touches and keys to listeners in priority order.
//
// Order: fixed-priority listeners below 0 (lowest first), then listeners of nodes in the
// scene, front-most node first (the reverse of drawing order; several listeners on one node in
// the order they were added), then fixed-priority listeners of 0 and above. Node listeners
// hear events only while their node is running and not paused, and leave with the node when
// it is cleaned up.
//
// Listeners added or removed while an event is being delivered take effect safely: a new
// listener hears from the next event on, a removed one hears nothing more. While the
// dispatcher is disabled (during a scene transition) nothing is delivered, and touches that
// were claimed are cancelled.
#pragma once

#include <map>
#include <vector>

#include "base/math.h"
#include "base/ref.h"
#include "input/keyboard_listener.h"
#include "input/touch.h"
#include "input/touch_listener.h"

namespace tide {

class Node;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);

    // The scene whose nodes' listeners hear events (the director's running scene).
    void setSceneRoot(Node* root) { root_ = root; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // A touch event, located in design units.
    void dispatchTouch(TouchPhase phase, int id, Vec2 location);
    void dispatchKey(KeyCode key, bool pressed);

    std::size_t listenerCount() const { return listeners_.size(); }

private:
    struct ClaimedTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimants;
    };

    void add(EventListener* listener, Node* node, int priority);
    void unregister(EventListener* listener);
    std::vector<RefPtr<EventListener>> listenersInOrder(EventListener::Kind kind) const;
    void touchBegan(int id, Vec2 location);
    void touchFollowUp(TouchPhase phase, int id, Vec2 location);
    void cancelClaimedTouches();

    std::vector<RefPtr<EventListener>> listeners_;
    std::map<int, ClaimedTouch> touches_;
    Node* root_ = nullptr;
    bool enabled_ = true;
    unsigned long long nextOrder_ = 0;
};

}  // namespace tide

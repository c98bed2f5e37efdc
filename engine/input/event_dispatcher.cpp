/*
 * Delivers touches and keys to registered listeners in priority order. A touch that begins is
 * offered to the listeners in turn, and those that accept it become its claimants; its later moves
 * and its end or cancellation go to them alone, through the record in touches_. Keys have no such
 * record, and each press or release is offered afresh. Callbacks may add, remove or pause
 * listeners or disable the dispatcher, so delivery works on copies and checks the state again as
 * it goes.
 */
#include "input/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "base/log.h"
#include "scene/node.h"

namespace tide {

void EventDispatcher::add(EventListener* listener, Node* node, int priority) {
    if (!listener) return;
    if (listener->registered_) {
        TIDE_LOG_ERROR("input: a listener can be added to the dispatcher only once");
        return;
    }
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = priority;
    // A listener added to a node that is already paused starts paused too, as if it had been there
    // when the pause came.
    listener->paused_ = node && node->isPaused();
    // The rising number settles ties between equal fixed priorities in order of registration.
    listener->order_ = nextOrder_++;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        TIDE_LOG_ERROR("input: a scene-graph listener needs a node");
        return;
    }
    add(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    add(listener, nullptr, priority);
}

void EventDispatcher::unregister(EventListener* listener) {
    listener->registered_ = false;
    listener->node_ = nullptr;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    // Holds the listener past the erase, so that if the list had the last reference, destruction
    // waits until the list is consistent again.
    RefPtr<EventListener> keep = *it;
    unregister(listener);
    listeners_.erase(it);
}

// Matches this exact node, not its children. A null node would match the fixed-priority listeners,
// whose node_ is null.
void EventDispatcher::removeEventListenersForTarget(Node* node) {
    std::erase_if(listeners_, [&](const RefPtr<EventListener>& l) {
        if (l->node_ != node) return false;
        unregister(l.get());
        return true;
    });
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& listener : listeners_) unregister(listener.get());
    listeners_.clear();
    // Claims are forgotten without a cancel callback; later events for those touches find no
    // record and are dropped.
    touches_.clear();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    for (auto& listener : listeners_) {
        if (listener->node_ == node) listener->paused_ = true;
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    for (auto& listener : listeners_) {
        if (listener->node_ == node) listener->paused_ = false;
    }
}

void EventDispatcher::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already off here, so a touch dispatched from a cancel callback is ignored. The
    // cancellations still arrive because they bypass dispatchTouch and its check.
    if (!enabled) cancelClaimedTouches();
}

// Returns negative fixed priorities first, then scene-graph listeners from the topmost node down,
// then fixed priorities of zero and above. Priorities -1, 0 and 5 thus give -1, the nodes, 0, 5.
// The result holds references, so a listener removed by a callback stays alive until the dispatch
// ends, and one added meanwhile waits for the next event.
std::vector<RefPtr<EventListener>> EventDispatcher::listenersInOrder(EventListener::Kind kind) const {
    std::vector<EventListener*> before, after;
    std::unordered_map<const Node*, std::vector<EventListener*>> byNode;
    for (const auto& listener : listeners_) {
        if (listener->kind_ != kind || !listener->isListening()) continue;
        if (listener->node_) {
            byNode[listener->node_].push_back(listener.get());
        } else {
            (listener->fixedPriority_ < 0 ? before : after).push_back(listener.get());
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->fixedPriority_ != b->fixedPriority_ ? a->fixedPriority_ < b->fixedPriority_ : a->order_ < b->order_;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);

    std::vector<const Node*> drawOrder;
    // The tree is walked only when some node has a listening listener. Nodes not reached from
    // root_ are left out, so their listeners get nothing.
    if (root_ && !byNode.empty()) {
        root_->forEachInDrawOrder([&](const Node& node) {
            if (byNode.count(&node)) drawOrder.push_back(&node);
        });
    }
    std::vector<RefPtr<EventListener>> ordered(before.begin(), before.end());
    // What is drawn last lies on top, so the reversed order asks it first. Listeners on the same
    // node keep their order of registration.
    for (auto node = drawOrder.rbegin(); node != drawOrder.rend(); ++node) {
        for (EventListener* listener : byNode[*node]) ordered.emplace_back(listener);
    }
    ordered.insert(ordered.end(), after.begin(), after.end());
    return ordered;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 location) {
    if (!enabled_) return;
    if (phase == TouchPhase::Began) {
        touchBegan(id, location);
    } else {
        touchFollowUp(phase, id, location);
    }
}

void EventDispatcher::touchBegan(int id, Vec2 location) {
    // A finger that never reported lifting is done with before the new one starts.
    if (touches_.count(id)) touchFollowUp(TouchPhase::Cancelled, id, touches_[id].touch->getLocation());

    ClaimedTouch claim{Touch::create(id, location), {}};
    for (const RefPtr<EventListener>& listener : listenersInOrder(EventListener::Kind::Touch)) {
        // The cast relies on listenersInOrder having filtered by kind.
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
        // Asked again because an earlier callback in this loop may have paused or removed this
        // listener.
        if (!touchListener->isListening() || !touchListener->onTouchBegan) continue;
        Event event;
        event.setCurrentTarget(touchListener->getAssociatedNode());
        auto began = touchListener->onTouchBegan;  // the callback may replace itself
        if (began(claim.touch.get(), &event)) {
            claim.claimants.emplace_back(touchListener);
            // Claiming alone does not end the search. If A claims without swallowing, B claims and
            // swallows, and C comes after, then A and B both follow the touch and C never hears of
            // it.
            if (touchListener->isSwallowTouches()) break;
        }
        if (event.isStopped() || !enabled_) break;
    }
    // A touch nobody claimed leaves no record, so its later events are ignored.
    if (!claim.claimants.empty() && enabled_) touches_[id] = std::move(claim);
}

void EventDispatcher::touchFollowUp(TouchPhase phase, int id, Vec2 location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // A callback may change touches_ and invalidate the iterator, so the loop runs on a copy. The
    // copy shares the Touch object, so moveTo also updates the stored claim.
    ClaimedTouch claim = it->second;
    // A finished touch is erased before its callbacks run; otherwise one that disables the
    // dispatcher would have the same touch cancelled a second time.
    if (phase != TouchPhase::Moved) touches_.erase(it);
    claim.touch->moveTo(location);
    for (const auto& listener : claim.claimants) {
        if (!listener->isListening()) continue;
        const auto& callback = phase == TouchPhase::Moved   ? listener->onTouchMoved
                               : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                            : listener->onTouchCancelled;
        if (!callback) continue;
        Event event;
        event.setCurrentTarget(listener->getAssociatedNode());
        auto call = callback;  // the callback may replace itself
        call(claim.touch.get(), &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::cancelClaimedTouches() {
    // touchFollowUp erases entries, and callbacks may clear more, so the ids are collected first
    // and each is looked up again before use.
    std::vector<int> ids;
    for (auto& [id, claim] : touches_) ids.push_back(id);
    for (int id : ids) {
        if (auto it = touches_.find(id); it != touches_.end()) {
            touchFollowUp(TouchPhase::Cancelled, id, it->second.touch->getLocation());
        }
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (!enabled_) return;
    for (const RefPtr<EventListener>& listener : listenersInOrder(EventListener::Kind::Keyboard)) {
        auto* keyboard = static_cast<EventListenerKeyboard*>(listener.get());
        if (!keyboard->isListening()) continue;
        // Copied, so a callback that replaces itself does not destroy the function while it runs.
        auto callback = pressed ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        if (!callback) continue;
        Event event;
        event.setCurrentTarget(keyboard->getAssociatedNode());
        callback(key, &event);
        if (event.isStopped() || !enabled_) break;
    }
}

}  // namespace tide

// EventListener: the base of touch and keyboard listeners, as the event dispatcher keeps them.
//
// A listener either belongs to a node (scene-graph priority: it hears events only while its
// node is running and not paused, front-most node first) or has a fixed priority (lower
// numbers first; negative ones before the scene graph, others after it).
#pragma once

#include "base/ref.h"

namespace tide {

class Node;

class EventListener : public Ref {
public:
    enum class Kind { Touch, Keyboard };

    Kind getKind() const { return kind_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }
    bool isPaused() const { return paused_; }
    // Registered, enabled and not paused: it hears events now.
    bool isListening() const { return registered_ && enabled_ && !paused_; }

protected:
    explicit EventListener(Kind kind) : kind_(kind) {}

private:
    friend class EventDispatcher;

    Kind kind_;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long long order_ = 0;  // registration order, for stable ordering
};

}  // namespace tide

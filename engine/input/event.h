// Event: what a listener callback is told besides the touch or key itself.
#pragma once

namespace tide {

class Node;

class Event {
public:
    // The node the listener being called belongs to (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

    // No listener after the current one hears of this event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

}  // namespace tide

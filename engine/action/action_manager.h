// The action manager steps every running action once per frame, target by target in the
// order the targets got their first action, and each target's actions in the order they
// were run.
//
// Actions may stop themselves, other actions or their own target's actions from within a
// step (a CallFunc that calls stopAllActions is safe), and may run new actions; those are
// first stepped in the next frame. A node being destroyed takes its actions with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/ref.h"

namespace tide {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts `action` on `target`. An action already running somewhere is refused (logged).
    void addAction(Action* action, Node* target, bool paused);

    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // Over every target.
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        RefPtr<Action> action;    // empty once the action has ended
        uint64_t firstUpdate = 0; // the update that steps it first
    };
    struct TargetActions {
        Node* target = nullptr;   // null once the target has left the manager
        std::vector<Entry> actions;
        bool paused = false;
    };

    TargetActions* find(const Node* target) const;
    void stepTarget(TargetActions& record, float dt);
    // Ends the entries chosen by `matches`, calling their stop hooks.
    template <class Predicate>
    void endActions(TargetActions& record, Predicate matches, bool onlyFirst);
    // Drops the ended entries of one target, and the target itself once it has none. Outside
    // an update only the target touched is tidied, so that stopping the actions of each of n
    // nodes in turn (a scene going away) stays linear; the records left without a target
    // are swept from the list at the end of the next update.
    void compactTarget(TargetActions& record);
    void compact();

    std::vector<std::unique_ptr<TargetActions>> targets_;
    std::unordered_map<const Node*, TargetActions*> byTarget_;
    uint64_t updates_ = 0;
    bool updating_ = false;
    bool hasEndedEntries_ = false;
};

}  // namespace tide

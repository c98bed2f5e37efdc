/*
 * Keeps one record per target, reached through a list for stepping in order and through a map for
 * look-up. Ending an action only empties its entry and then calls its stop hook; the entries and
 * records themselves are erased when no step can be walking them. That lets steps and hooks add,
 * remove or pause actions freely during an update, whose closing compact() sweeps up what they
 * left behind.
 */
#include "action/action_manager.h"

#include <algorithm>

#include "action/action.h"
#include "base/log.h"
#include "scene/node.h"

namespace tide {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::TargetActions* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (action->isRunning()) {
        TIDE_LOG_ERROR("action: an action already running cannot run a second time at once (tag %d)",
                       action->getTag());
        return;
    }
    TargetActions* record = find(target);
    if (!record) {
        targets_.push_back(std::make_unique<TargetActions>());
        // The list owns records by pointer, so the addresses kept in byTarget_ survive when the
        // list grows.
        record = targets_.back().get();
        record->target = target;
        // Applies to a new record only; a target that already has one keeps its own paused state.
        record->paused = paused;
        byTarget_[target] = record;
    }
    // update() raises the counter before it steps. An action added after update 5 is due in update
    // 6; one added during update 6 is due in 7 and is passed over until then.
    record->actions.push_back(Entry{action, updates_ + 1});
    action->startWithTarget(target);
}

template <class Predicate>
void ActionManager::endActions(TargetActions& record, Predicate matches, bool onlyFirst) {
    // Holds a reference to each ended action, so it outlives its emptied entry until its stop hook
    // has returned.
    std::vector<RefPtr<Action>> ended;
    for (Entry& entry : record.actions) {
        if (!entry.action || !matches(*entry.action)) continue;
        ended.push_back(std::move(entry.action));
        entry.action = nullptr;
        hasEndedEntries_ = true;
        if (onlyFirst) break;
    }
    // Stop hooks run after the bookkeeping, so a hook that touches the manager sees it whole.
    for (RefPtr<Action>& action : ended) {
        if (action->isRunning()) action->stop();
    }
    // During an update, erasing entries would shift them under the index stepTarget is using, so
    // the tidying waits for compact().
    if (!updating_) compactTarget(record);
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->getTarget()) return;
    if (TargetActions* record = find(action->getTarget())) {
        // A part running inside a sequence has a target but no entry of its own, so nothing
        // matches and it runs on.
        endActions(*record, [action](const Action& a) { return &a == action; }, true);
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (TargetActions* record = find(target)) {
        endActions(*record, [tag](const Action& a) { return a.getTag() == tag; }, true);
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (TargetActions* record = find(target)) {
        endActions(*record, [tag](const Action& a) { return a.getTag() == tag; }, false);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetActions* record = find(target);
    if (!record) return;
    // The record is detached before the stop hooks run: a hook that starts a new action on this
    // target gets a fresh record, and the null target ends a stepTarget loop still walking this
    // one.
    byTarget_.erase(target);
    record->target = nullptr;
    hasEndedEntries_ = true;
    endActions(*record, [](const Action&) { return true; }, false);
}

void ActionManager::removeAllActions() {
    // The targets are copied first because stop hooks may append records to the list.
    std::vector<Node*> targets;
    for (auto& record : targets_) {
        if (record->target) targets.push_back(record->target);
    }
    for (Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (TargetActions* record = find(target)) {
        for (const Entry& entry : record->actions) {
            if (entry.action && entry.action->getTag() == tag) return entry.action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    TargetActions* record = find(target);
    if (!record) return 0;
    return static_cast<std::size_t>(std::count_if(record->actions.begin(), record->actions.end(),
                                                  [](const Entry& e) { return e.action != nullptr; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t running = 0;
    for (const auto& record : targets_) {
        if (record->target) running += getNumberOfRunningActionsInTarget(record->target);
    }
    return running;
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetActions* record = find(target)) record->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetActions* record = find(target)) record->paused = false;
}

void ActionManager::update(float dt) {
    ++updates_;
    updating_ = true;
    // Targets and actions added during this update are appended and skipped by firstUpdate.
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        TargetActions& record = *targets_[i];
        if (record.target && !record.paused) stepTarget(record, dt);
    }
    updating_ = false;
    compact();
}

void ActionManager::stepTarget(TargetActions& record, float dt) {
    // Held so that an action removing its own target from the scene cannot free it mid-step.
    RefPtr<Node> keepAlive(record.target);
    // Checked before each action, so a step that pauses the target or removes all its actions
    // holds back the rest in the same frame.
    for (std::size_t j = 0; j < record.actions.size() && record.target && !record.paused; ++j) {
        RefPtr<Action> action = record.actions[j].action;
        if (!action || record.actions[j].firstUpdate > updates_) continue;
        action->step(dt);
        // The entry is looked up again because the step may have grown the vector, and compared
        // because the step may have ended this action, whose stop hook has then run already.
        if (record.actions[j].action == action && action->isDone()) {
            // Emptied before the hook, so a removal made from within stop() cannot pick this
            // action again.
            record.actions[j].action = nullptr;
            hasEndedEntries_ = true;
            if (action->isRunning()) action->stop();
        }
    }
}

void ActionManager::compactTarget(TargetActions& record) {
    std::erase_if(record.actions, [](const Entry& e) { return !e.action; });
    if (record.actions.empty() && record.target) {
        byTarget_.erase(record.target);
        record.target = nullptr;
    }
}

void ActionManager::compact() {
    if (!hasEndedEntries_) return;
    hasEndedEntries_ = false;
    for (auto& record : targets_) compactTarget(*record);
    std::erase_if(targets_, [](const std::unique_ptr<TargetActions>& r) { return !r->target; });
}

}  // namespace tide

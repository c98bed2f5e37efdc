/*
 * Runs per-frame updates and timers from one update call per frame, which advances the frame
 * counter, walks the updates, then the timers, and sweeps out what has ended. The vectors own the
 * entries and fix the running order, while the two maps point at the live ones for lookup. Ending
 * an entry marks it and drops it from its map at once, but the object stays until removeEnded, so
 * a callback can cancel anything without disturbing the walk. Scheduling looks in the map first
 * and renews what it finds there.
 */
#include "scene/scheduler.h"

#include <algorithm>
#include <cmath>

#include "base/frame_time.h"

namespace tide {

// While inDelay is set, elapsed counts towards delay; afterwards it counts towards interval. The
// timer may not advance until frame_ reaches firstFrame.
struct Scheduler::Timer {
    const void* target = nullptr;
    std::string key;
    SchedulerCallback callback;
    double interval = 0.0;
    double delay = 0.0;
    unsigned repeat = 0;
    unsigned timesFired = 0;
    double elapsed = 0.0;
    bool inDelay = false;
    bool paused = false;
    bool ended = false;
    uint64_t firstFrame = 0;
    uint64_t generation = 0;  // bumped by every renewal
};

struct Scheduler::UpdateEntry {
    const void* target = nullptr;
    std::function<void(float)> callback;
    int priority = 0;
    bool paused = false;
    bool ended = false;
    uint64_t firstFrame = 0;
};

// Defined here because destroying the unique_ptr members needs Timer and UpdateEntry complete, and
// the header only declares them.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(SchedulerCallback callback, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    Timer* timer = nullptr;
    bool restart = true;
    if (auto it = timersByKey_.find({target, key}); it != timersByKey_.end()) {
        timer = it->second;
        // A repeating callback renewed as a repeating one keeps its phase.
        restart = repeat == 0 || timer->repeat == 0;
    } else {
        timers_.push_back(std::make_unique<Timer>());
        timer = timers_.back().get();
        timer->target = target;
        timer->key = key;
        timersByKey_[{target, key}] = timer;
    }
    timer->callback = std::move(callback);
    timer->interval = interval > 0.0f ? interval : 0.0;
    timer->repeat = repeat;
    timer->timesFired = 0;
    timer->paused = paused;
    ++timer->generation;
    // A timer that keeps its phase skips this block, so the delay passed with such a renewal has
    // no effect.
    if (restart) {
        timer->delay = delay > 0.0f ? delay : 0.0;
        timer->inDelay = timer->delay > 0.0;
        timer->elapsed = 0.0;
        timer->firstFrame = frame_ + 1;
    }
}

void Scheduler::scheduleOnce(SchedulerCallback callback, const void* target, float delay, bool paused,
                             const std::string& key) {
    schedule(std::move(callback), target, 0.0f, 0, delay, paused, key);
}

// Leaves the Timer in timers_, so references held by a running advance stay valid. Scheduling the
// same key again before the sweep appends a new Timer instead of reviving this one.
void Scheduler::cancel(Timer& timer) {
    timer.ended = true;
    timer.callback = nullptr;
    timersByKey_.erase({timer.target, timer.key});
    hasEnded_ = true;
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (auto it = timersByKey_.find({target, key}); it != timersByKey_.end()) cancel(*it->second);
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return timersByKey_.count({target, key}) != 0;
}

void Scheduler::scheduleUpdate(std::function<void(float)> update, const void* target, int priority,
                               bool paused) {
    UpdateEntry* entry = nullptr;
    // Only a renewal at the same priority keeps its place. A changed priority ends the old entry
    // and makes a new one, since updates_ must stay sorted.
    if (auto it = updatesByTarget_.find(target); it != updatesByTarget_.end() && it->second->priority == priority) {
        entry = it->second;
    } else {
        unscheduleUpdate(target);
        auto created = std::make_unique<UpdateEntry>();
        entry = created.get();
        entry->target = target;
        entry->priority = priority;
        entry->firstFrame = frame_ + 1;
        updatesByTarget_[target] = entry;
        // Inserting mid-walk would shift the entries being run; those wait for the walk's end.
        if (updating_) {
            pendingUpdates_.push_back(std::move(created));
        } else {
            insertUpdate(std::move(created));
        }
    }
    // The entry pointer is still good after the moves above: they pass on ownership and leave the
    // object where it is.
    entry->callback = std::move(update);
    entry->paused = paused;
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    // upper_bound puts a newcomer after its equals: adding priority 0 to 0, 0, 5 places it third,
    // which keeps scheduling order within a priority.
    auto place = std::upper_bound(updates_.begin(), updates_.end(), entry->priority,
                                  [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    updates_.insert(place, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto it = updatesByTarget_.find(target);
    if (it == updatesByTarget_.end()) return;
    it->second->ended = true;
    it->second->callback = nullptr;
    updatesByTarget_.erase(it);
    hasEnded_ = true;
}

bool Scheduler::isUpdateScheduled(const void* target) const { return updatesByTarget_.count(target) != 0; }

void Scheduler::unscheduleAllForTarget(const void* target) {
    unscheduleUpdate(target);
    auto first = timersByKey_.lower_bound({target, std::string()});
    // cancel erases from timersByKey_, which would invalidate the iterator of this loop, so the
    // timers are gathered first.
    std::vector<Timer*> doomed;
    for (auto it = first; it != timersByKey_.end() && it->first.first == target; ++it) doomed.push_back(it->second);
    for (Timer* timer : doomed) cancel(*timer);
}

void Scheduler::unscheduleAll() {
    std::vector<const void*> targets;
    for (auto& [target, entry] : updatesByTarget_) targets.push_back(target);
    for (auto& [key, timer] : timersByKey_) targets.push_back(key.first);
    // A target listed more than once is harmless, as the later passes find nothing left to end.
    for (const void* target : targets) unscheduleAllForTarget(target);
    removeEnded();
}

void Scheduler::pauseTarget(const void* target) {
    if (auto it = updatesByTarget_.find(target); it != updatesByTarget_.end()) it->second->paused = true;
    for (auto it = timersByKey_.lower_bound({target, std::string()});
         it != timersByKey_.end() && it->first.first == target; ++it) {
        it->second->paused = true;
    }
}

void Scheduler::resumeTarget(const void* target) {
    if (auto it = updatesByTarget_.find(target); it != updatesByTarget_.end()) it->second->paused = false;
    for (auto it = timersByKey_.lower_bound({target, std::string()});
         it != timersByKey_.end() && it->first.first == target; ++it) {
        it->second->paused = false;
    }
}

void Scheduler::update(float dt) {
    ++frame_;
    updating_ = true;
    // Timers added while running are appended and carry a later firstFrame, and the loops go
    // by index, so additions never disturb the walk.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry& entry = *updates_[i];
        // An ended entry has lost its callback, and calling an empty std::function throws, so this
        // test must come before the call.
        if (entry.ended || entry.paused || entry.firstFrame > frame_) continue;
        std::function<void(float)> callback = entry.callback;
        callback(dt);
    }
    for (std::size_t i = 0; i < timers_.size(); ++i) advance(*timers_[i], dt);
    // The flag has to be cleared before removeEnded, which does nothing while it is set. Pending
    // entries go in first, so one that was unscheduled while waiting is swept out too.
    updating_ = false;
    for (auto& entry : pendingUpdates_) insertUpdate(std::move(entry));
    pendingUpdates_.clear();
    removeEnded();
}

void Scheduler::advance(Timer& timer, float dt) {
    if (timer.ended || timer.paused || timer.firstFrame > frame_) return;
    timer.elapsed += dt;
    double waited = timer.elapsed;
    if (timer.inDelay) {
        if (!hasReached(timer.elapsed, timer.delay)) return;
        timer.inDelay = false;
        // Time beyond the delay counts towards the first interval: a delay of 0.5 reached at 0.6
        // leaves about 0.1.
        timer.elapsed = std::max(0.0, timer.elapsed - timer.delay);
    } else if (timer.interval > 0.0) {
        if (!hasReached(timer.elapsed, timer.interval)) return;
        // Keep the phase, but fire at most once a frame.
        timer.elapsed = std::fmod(std::max(0.0, timer.elapsed - timer.interval), timer.interval);
    } else {
        timer.elapsed = 0.0;
    }
    // The count is compared before it is raised, so repeat 2 gives three calls (0, 1, then 2 >= 2)
    // and repeat 0 gives one.
    bool last = timer.repeat != kRepeatForever && timer.timesFired++ >= timer.repeat;
    uint64_t generation = timer.generation;
    // A copy, so the callback may renew or cancel its own timer while it runs.
    SchedulerCallback callback = timer.callback;
    callback(static_cast<float>(waited));
    // If the callback renewed this timer, the generation has moved on and the timer must live; if
    // it cancelled it, there is nothing left to end.
    if (last && !timer.ended && timer.generation == generation) cancel(timer);
}

void Scheduler::removeEnded() {
    if (!hasEnded_ || updating_) return;
    hasEnded_ = false;
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->ended; });
    std::erase_if(updates_, [](const std::unique_ptr<UpdateEntry>& u) { return u->ended; });
}

}  // namespace tide

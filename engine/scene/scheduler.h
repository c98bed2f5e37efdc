// The scheduler: per-frame updates and timed callbacks, all run on the main loop.
//
// Callbacks are keyed by (target, key). Scheduling a key that is already scheduled renews it
// rather than adding a second one: a one-shot starts its delay again from now, a repeating
// callback takes the new interval, repeat count and function and keeps its phase.
//
// Timing follows the frame clock: anything scheduled during frame k (or between frames k and
// k+1) is first advanced in frame k+1, so a one-shot with delay 0 fires on the next frame and
// never inside the call that scheduled it. A callback fires on the first frame where its
// accumulated time reaches its delay or interval. Callbacks may schedule and unschedule
// anything, themselves included.
//
// Each frame runs the per-frame updates (lower priority first, then in the order they were
// scheduled) and then the timed callbacks in the order they were scheduled.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tide {

using SchedulerCallback = std::function<void(float elapsed)>;

class Scheduler {
public:
    // A repeat count that never runs out.
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `callback` every `interval` seconds (0 = every frame): first after `delay` (or
    // after one interval when there is no delay), then `repeat` more times.
    void schedule(SchedulerCallback callback, const void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    // Calls `callback` once, `delay` seconds from now.
    void scheduleOnce(SchedulerCallback callback, const void* target, float delay, bool paused,
                      const std::string& key);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;

    // Calls `update` every frame with the frame's dt. One per target; scheduling again renews.
    void scheduleUpdate(std::function<void(float)> update, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // Removes the target's timed callbacks and its update.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    // A paused target's callbacks keep their state and do not advance.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    void update(float dt);

    // The timed callbacks and per-frame updates scheduled and not yet ended.
    std::size_t callbackCount() const { return timersByKey_.size() + updatesByTarget_.size(); }

private:
    struct Timer;
    struct UpdateEntry;
    using TimerKey = std::pair<const void*, std::string>;

    void advance(Timer& timer, float dt);
    void cancel(Timer& timer);
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void removeEnded();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::map<TimerKey, Timer*> timersByKey_;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;
    std::map<const void*, UpdateEntry*> updatesByTarget_;
    uint64_t frame_ = 0;
    bool updating_ = false;
    bool hasEnded_ = false;
};

}  // namespace tide

/*
 * Pins down when scheduled callbacks fire, first on a bare Scheduler stepped by hand and then
 * through nodes in a running scene. In the first part callbacks append their name and frame number
 * to a shared list, so a test can compare exact firing frames and their order in one expectation.
 * Callbacks are identified by a target address together with a key, and scheduling the same pair
 * again renews the entry instead of adding a second. The node test checks that membership of the
 * running scene decides whether callbacks run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "scene/node.h"
#include "scene/scheduler.h"

namespace tide {
namespace {

// The scheduler on its own, stepped at 1/60 s; frame numbers count from 1.
class SchedulerTest : public ::testing::Test {
protected:
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the update, so a callback records the frame it fires in; the first
            // step is frame 1.
            ++frame;
            scheduler.update(1.0f / 60.0f);
        }
    }
    // Takes the name by value, since the callback outlives this call, but reads `frame` through
    // the fixture at the moment it fires. The result looks like "once@1".
    SchedulerCallback record(std::string name) {
        return [this, name](float) { fired.push_back(name + "@" + std::to_string(frame)); };
    }

    Scheduler scheduler;
    int frame = 0;
    std::vector<std::string> fired;
    // These two ints serve as targets through their addresses; their values are not used.
    int target = 0;
    int other = 0;
};

TEST_F(SchedulerTest, AOneShotWithoutDelayFiresOnTheNextFrameNeverInsideTheCall) {
    scheduler.scheduleOnce(record("once"), &target, 0.0f, false, "once");
    EXPECT_TRUE(fired.empty());
    step();
    EXPECT_EQ(fired, std::vector<std::string>{"once@1"});
    step(3);
    EXPECT_EQ(fired.size(), 1u);
    // A finished one-shot removes its own entry, leaving the key free to be scheduled again.
    EXPECT_FALSE(scheduler.isScheduled(&target, "once"));

    // Scheduled from inside a callback, it waits for the following frame too.
    scheduler.scheduleOnce([this](float) { scheduler.scheduleOnce(record("inner"), &target, 0, false, "inner"); },
                           &target, 0, false, "outer");
    // Four frames have passed by now, so "outer" fires on frame 5 and the callback it schedules on
    // frame 6.
    step(2);
    EXPECT_EQ(fired.back(), "inner@6");
}

TEST_F(SchedulerTest, RenewingAOneShotRestartsItsDelayFromNow) {
    // A touch lock: TouchActiveDelay(2.0) at frame 0, TouchActiveDelay(4.0) a second later.
    scheduler.scheduleOnce(record("unlock"), &target, 2.0f, false, "TouchOn");
    step(60);
    scheduler.scheduleOnce(record("unlock"), &target, 4.0f, false, "TouchOn");
    // The renewed delay ends at 60 + 240 = 300. The first one would have ended at frame 120, so an
    // entry left over from it would show up in the list as well.
    step(300);
    EXPECT_EQ(fired, std::vector<std::string>{"unlock@300"});  // 4.0 s after the second call
}

TEST_F(SchedulerTest, RenewingARepeatingCallbackKeepsItsPhase) {
    scheduler.schedule(record("tick"), &target, 1.0f, Scheduler::kRepeatForever, 0, false, "tick");
    step(30);
    // The new callback takes over, but the 30 frames already waited still count, so it fires at
    // frame 60 and not 90.
    scheduler.schedule(record("tock"), &target, 1.0f, Scheduler::kRepeatForever, 0, false, "tick");
    step(30);
    EXPECT_EQ(fired, std::vector<std::string>{"tock@60"});  // not doubled, not restarted
    // A new interval also keeps the phase: it is measured from the last firing at frame 60, giving
    // 60 + 120 = 180.
    scheduler.schedule(record("slow"), &target, 2.0f, Scheduler::kRepeatForever, 0, false, "tick");
    step(120);
    EXPECT_EQ(fired, (std::vector<std::string>{"tock@60", "slow@180"}));
}

TEST_F(SchedulerTest, IntervalsRepeatCountsAndDelays) {
    struct Case {
        const char* what;
        float interval;
        // Counts the firings after the first, so 2 gives three in all and 0 gives one.
        unsigned repeat;
        float delay;
        std::vector<std::string> expected;  // in the first 150 frames
    };
    // A delay replaces the first interval: 1 s puts the first firing at frame 60, then come steps
    // of 30. The last row's 0.025 s is one and a half frames, due at 1.5, 3, 4.5 and 6, so it
    // fires on frames 2, 3, 5 and 6. Restarting the wait at each firing would drift away from
    // that.
    const std::vector<Case> cases = {
        {"every frame", 0, 2, 0, {"t@1", "t@2", "t@3"}},
        {"every half second, twice more after a 1 s delay", 0.5f, 2, 1.0f, {"t@60", "t@90", "t@120"}},
        {"a one-shot after one interval", 0.75f, 0, 0, {"t@45"}},
        {"an interval finer than a frame fires once a frame, keeping the phase", 0.025f, 3, 0,
         {"t@2", "t@3", "t@5", "t@6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fired.clear();
        frame = 0;
        scheduler.schedule(record("t"), &target, c.interval, c.repeat, c.delay, false, "t");
        step(150);
        EXPECT_EQ(fired, c.expected);
        EXPECT_FALSE(scheduler.isScheduled(&target, "t"));
    }
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthers) {
    scheduler.schedule(
        [this](float) {
            fired.push_back("a");
            // Removing the running callback and one still waiting its turn must not upset the pass
            // in progress. "b" is gone before its first call, and "c", added during the pass,
            // waits for frame 2.
            scheduler.unschedule(&target, "a");
            scheduler.unschedule(&other, "b");
            scheduler.schedule(record("c"), &other, 0, Scheduler::kRepeatForever, 0, false, "c");
        },
        &target, 0, Scheduler::kRepeatForever, 0, false, "a");
    scheduler.schedule(record("b"), &other, 0, Scheduler::kRepeatForever, 0, false, "b");
    step(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "c@2"}));
    scheduler.unscheduleAllForTarget(&other);
    step();
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(SchedulerTest, PausedTargetsHoldTheirTime) {
    scheduler.scheduleOnce(record("once"), &target, 0.5f, false, "once");
    scheduler.scheduleUpdate([this](float) { fired.push_back("update"); }, &target, 0, false);
    step(10);
    scheduler.pauseTarget(&target);
    step(100);
    // Drops the updates of the first ten frames, so the count below covers just the 20 frames
    // after resuming plus the one-shot.
    fired.clear();
    scheduler.resumeTarget(&target);
    step(20);
    EXPECT_EQ(fired.size(), 20u + 1u);
    // Ten frames passed before the pause and 20 after it, which makes the 0.5 s; the 100 paused
    // frames move the firing to 10 + 100 + 20 = 130.
    EXPECT_EQ(fired.back(), "once@130");  // 30 frames of its own time, after that frame's update
}

// Added in the reverse of the expected order, so the result can come only from priority, lower
// numbers first, and from updates preceding timers.
TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimedCallbacks) {
    scheduler.schedule(record("timer"), &other, 0, 0, 0, false, "timer");
    scheduler.scheduleUpdate([this](float) { fired.push_back("late"); }, &target, 5, false);
    scheduler.scheduleUpdate([this](float) { fired.push_back("early"); }, &other, -5, false);
    step();
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "late", "timer@1"}));
}

class NodeScheduling : public testing::EngineTest {};

TEST_F(NodeScheduling, ANodeRunsItsCallbacksOnlyWhileInTheRunningScene) {
    Scene* scene = runScene();
    struct Ticker : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    RefPtr<Ticker> node(createInitialized<Ticker>());  // held while off the scene
    int ticks = 0;
    // The callback holds a reference to the local `ticks`, so it must not fire after this test
    // ends; it is unscheduled below.
    node->schedule([&](float) { ++ticks; }, "tick");
    node->scheduleUpdate();
    director.stepFrames(5);
    EXPECT_EQ(ticks, 0);
    scene->addChild(node);
    director.stepFrames(5);
    // Five and not ten: frames spent off the scene are not made up for once the node is added.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(node->updates, 5);
    // The per-frame update and the keyed callback are separate entries, so each is removed by its
    // own call.
    node->unscheduleUpdate();
    node->unschedule("tick");
    director.stepFrames(5);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(node->updates, 5);
}

}  // namespace
}  // namespace tide

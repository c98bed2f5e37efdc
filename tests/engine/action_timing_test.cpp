/*
 * Checks when actions start, step and end, counted in director frames of 1/60 second. Each test
 * runs actions on a node in the running scene, steps the director by a set number of frames, and
 * compares a shared string log, or the node's state, with what those frames should give. Callbacks
 * made by mark() write a name and frame number to the log, while Probe writes its start and its
 * stop with the progress reached. The log keeps one order for all writers, so the tests also fix
 * which of two events in the same frame comes first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/composite_actions.h"
#include "action/instant_actions.h"
#include "action/motion_actions.h"
#include "engine_fixture.h"
#include "scene/node.h"

namespace tide {
namespace {

// A custom interval action that writes its start, last progress and stop into a log.
class Probe : public ActionInterval {
public:
    // The log is borrowed, not owned, and stop() still writes to it, so the vector must outlive
    // the probe.
    static Probe* create(float duration, std::string name, std::vector<std::string>* log) {
        return autoreleased(new Probe(duration, std::move(name), log));
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        log_->push_back("start " + name_);
    }
    // Only the latest fraction is kept, from 0 to 1, and nothing is logged per step. Starting
    // again does not reset it, so a probe that is restarted holds the old value until its next
    // update.
    void update(float progress) override { progress_ = progress; }
    void stop() override {
        // The cast cuts the percentage down rather than rounding it: 10 of 60 frames is 16.67 and
        // is logged as 16%.
        log_->push_back("stop " + name_ + " at " + std::to_string(static_cast<int>(progress_ * 100)) + "%");
        ActionInterval::stop();
    }
    Probe* clone() const override { return create(getDuration(), name_, log_); }
    // A probe logs the same way in either direction, so its reverse is simply a copy with the same
    // name and log.
    Probe* reverse() const override { return clone(); }

private:
    Probe(float duration, std::string name, std::vector<std::string>* log)
        : ActionInterval(duration), name_(std::move(name)), log_(log) {}

    std::string name_;
    std::vector<std::string>* log_;
    float progress_ = 0.0f;
};

class ActionTiming : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = runScene();
        // Actions on a node outside the running scene are not stepped, so the node has to be
        // attached before a test can time anything on it.
        node = Node::create();
        scene->addChild(node);
    }
    // Logs the number of the frame (counted from the first stepFrames of the test).
    CallFunc* mark(const std::string& name) {
        // The frame is read when the callback fires, not when the mark is created.
        return CallFunc::create([this, name] { log.push_back(name + "@" + std::to_string(frame())); });
    }
    // The director's total is one ahead of the test's own count: it reads 2 during the first step,
    // which is logged as frame 1.
    int frame() const { return static_cast<int>(director.getTotalFrames()) - 1; }

    Node* node = nullptr;
    std::vector<std::string> log;
};

// 0.2 s is 12 frames. After 11 the move stands at 120 * 11 / 12 = 110, and the twelfth must both
// land exactly on 120 and remove the action, so rounding in the summed frame times must not cost a
// thirteenth step.
TEST_F(ActionTiming, TwelveStepsFinishAFifthOfASecond) {
    node->runAction(MoveBy::create(0.2f, {120, 0}));
    director.stepFrames(11);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_NEAR(node->getPositionX(), 110.0f, 1e-3f);
    director.stepFrames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 120.0f);
}

// The move fills frames 1 to 12 and the delay the next 6, up to 18. An instant step takes no frame
// of its own: "waited", the Place and "placed" all happen in frame 18, the same frame in which the
// delay ends.
TEST_F(ActionTiming, InstantStepsInASequenceFireOnTheFrameTheirTimeIsReached) {
    node->runAction(Sequence::create(mark("start"), MoveBy::create(0.2f, {10, 0}), mark("moved"),
                                     DelayTime::create(0.1f), mark("waited"), Place::create({0, 0}),
                                     mark("placed"), nullptr));
    director.stepFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "moved@12", "waited@18", "placed@18"}));
    EXPECT_EQ(node->getPosition(), (Vec2{0, 0}));
}

TEST_F(ActionTiming, AnActionStartedDuringAFrameIsFirstSteppedInTheNext) {
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] {
        // Running the inner action only registers it. Its mark comes after "outer" in the log and
        // one frame later, although this line runs before the push below.
        node->runAction(Sequence::create(mark("inner first step"), nullptr));
        log.push_back("outer@" + std::to_string(frame()));
    })));
    director.stepFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@6", "inner first step@7"}));
}

// Frame 1 already counts toward the first delay, so that round ends at frame 30 and the next
// starts in the same frame. If a round began one frame after the last one ended, the marks would
// drift to 31, 61 and so on.
TEST_F(ActionTiming, RepeatForeverStartsEachRoundOnTime) {
    node->runAction(RepeatForever::create(Sequence::create(mark("round"), DelayTime::create(0.5f))));
    director.stepFrames(95);
    EXPECT_EQ(log, (std::vector<std::string>{"round@1", "round@30", "round@60", "round@90"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// The short part lasts 15 frames and the long one 30. Spawn has to stop the short part at frame 15
// and not hold it until the whole spawn ends. The spawn was run first, so its stop is logged ahead
// of "quarter" in that frame.
TEST_F(ActionTiming, RepeatAndSpawnStopTheirPartsAsTheirTimeRunsOut) {
    node->runAction(Spawn::create(Probe::create(0.25f, "short", &log), Probe::create(0.5f, "long", &log)));
    node->runAction(Sequence::create(DelayTime::create(0.25f), mark("quarter"), DelayTime::create(0.25f), mark("half")));
    director.stepFrames(40);
    EXPECT_EQ(log, (std::vector<std::string>{"start short", "start long", "stop short at 100%", "quarter@15",
                                             "stop long at 100%", "half@30"}));
    log.clear();
    // Three rounds of 6 frames take 18 of the 20 steps. Each round must stop before the next one
    // starts.
    node->runAction(Repeat::create(Probe::create(0.1f, "round", &log), 3));
    director.stepFrames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"start round", "stop round at 100%", "start round", "stop round at 100%",
                                             "start round", "stop round at 100%"}));
}

// 45 frames are 30 for the first probe and 15 of the second's 30, hence 50%. The first has already
// been stopped by the sequence and must not be stopped again. The second stopAllActions and the 60
// further frames must add nothing to the log.
TEST_F(ActionTiming, StoppingCallsEachRunningPartsStopOnce) {
    node->runAction(Sequence::create(Probe::create(0.5f, "first", &log), Probe::create(0.5f, "second", &log)));
    director.stepFrames(45);
    node->stopAllActions();
    node->stopAllActions();
    director.stepFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"start first", "stop first at 100%", "start second", "stop second at 50%"}));
}

// Both nodes lose their last action between frames, and one gets a new action before the next
// step. That action must advance once per frame: 15 frames after frame 10 gives "quarter@25".
// Being stepped twice in a frame would bring the mark forward, and a missed frame would delay it.
TEST_F(ActionTiming, ActionsRunAfterTheirTargetsWereStoppedBetweenFramesKeepTheirPace) {
    Node* other = Node::create();
    node->getParent()->addChild(other);
    node->runAction(Probe::create(0.5f, "old", &log));
    other->runAction(Probe::create(1.0f, "other", &log));
    director.stepFrames(10);
    node->stopAllActions();
    other->stopAllActions();
    node->runAction(Sequence::create(DelayTime::create(0.25f), mark("quarter"), nullptr));
    director.stepFrames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"start old", "start other", "stop old at 33%", "stop other at 16%",
                                             "quarter@25"}));
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ACallFuncMayStopItsOwnTargetsActions) {
    // The callback stops the sequence that is calling it, along with the loop that has not had its
    // first step yet. Neither "never" nor "loop" may appear, so stepping has to cope with the
    // node's actions going away in the middle of a frame.
    node->runAction(Sequence::create(mark("before"), CallFunc::create([this] { node->stopAllActions(); }),
                                     mark("never"), nullptr));
    node->runAction(RepeatForever::create(Sequence::create(mark("loop"), DelayTime::create(1.0f))));
    director.stepFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"before@1"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ActionsEndWithTheirNodesCleanupOrDestruction) {
    Probe* probe = Probe::create(1.0f, "probe", &log);
    node->runAction(probe);
    director.stepFrames(30);
    node->removeFromParent();
    // Removing the node stops its action at once, without another frame: 30 of 60 frames is 50%.
    EXPECT_EQ(log.back(), "stop probe at 50%");

    Node* loose = Node::create();  // never added: its action waits, then goes with it
    loose->runAction(Probe::create(1.0f, "loose", &log));
    director.stepFrames(2);
    // Nothing in the test holds on to the loose node, so it is gone after these frames. Its action
    // was never stepped, which is why the stop shows 0%.
    EXPECT_EQ(log.back(), "stop loose at 0%");
}

// A tag need not be unique. Lookup returns the action added first, stopActionByTag ends just one
// match, and stopAllActionsByTag ends the rest. The counts change at once, with no frame stepped.
TEST_F(ActionTiming, TagsFindAndStopActions) {
    Action* slow = node->runAction(DelayTime::create(5));
    slow->setTag(7);
    node->runAction(DelayTime::create(5))->setTag(7);
    node->runAction(DelayTime::create(5))->setTag(8);
    EXPECT_EQ(node->getActionByTag(7), slow);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_NE(node->getActionByTag(7), nullptr);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    node->stopAction(node->getActionByTag(8));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, AnActionRunsOnOneNodeAtATime) {
    testing::LogCapture logs;
    Node* other = Node::create();
    Action* move = node->runAction(MoveBy::create(1, {10, 0}));
    // An action holds a single target, so the second run is refused with a log message and the
    // first node keeps the action. A clone is a separate action and can run on the other node.
    other->runAction(move);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(move->getTarget(), node);
    EXPECT_EQ(logs.count("already running"), 1u);
    other->runAction(move->clone());
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
}

}  // namespace
}  // namespace tide

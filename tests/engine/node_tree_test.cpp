/*
 * Checks drawing order, child bookkeeping and the enter and exit life cycle of a node tree. Probe
 * nodes append to the fixture's log when they are drawn, entered or left, so one list of strings
 * shows the order of calls. The drawing tests visit the root directly, without a scene, while the
 * life cycle tests add their nodes to a running one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/composite_actions.h"
#include "engine_fixture.h"
#include "scene/node.h"
#include "scene/scene.h"

namespace tide {
namespace {

using testing::EngineTest;

// A node that records when it draws and when it enters and leaves.
class Probe : public Node {
public:
    // The probe only borrows the log, which must outlive it.
    static Probe* create(std::string name, std::vector<std::string>* log) {
        Probe* probe = createInitialized<Probe>();
        probe->setName(std::move(name));
        probe->log_ = log;
        return probe;
    }
    void draw(Renderer&, const AffineTransform&) override { log_->push_back(getName()); }
    // Logging comes before the base call, which enters the children, so a parent is listed ahead
    // of them. onExit does the reverse and lists the children first.
    void onEnter() override {
        log_->push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override {
        Node::onExit();
        log_->push_back("exit " + getName());
    }

private:
    std::vector<std::string>* log_ = nullptr;
};

class NodeTree : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Probe::create("root", &log);
    }
    // Clearing first drops whatever earlier calls logged, so the result holds this one pass.
    std::vector<std::string> drawn() {
        log.clear();
        root->visit(renderer, AffineTransform::identity());
        return log;
    }
    std::vector<std::string> log;
    Probe* root = nullptr;
};

TEST_F(NodeTree, EqualZDrawsInInsertionOrderAndNegativeZUnderTheParent) {
    root->addChild(Probe::create("a", &log), 1);
    root->addChild(Probe::create("b", &log), 0);
    root->addChild(Probe::create("c", &log), 1);
    root->addChild(Probe::create("under", &log), -1);
    root->addChild(Probe::create("d", &log), 0);
    // Children at z 0 draw over their parent, so only the negative one comes before "root".
    EXPECT_EQ(drawn(), (std::vector<std::string>{"under", "root", "b", "d", "a", "c"}));
}

TEST_F(NodeTree, ReorderingPutsTheChildOnTopOfItsNewPeers) {
    Probe* a = Probe::create("a", &log);
    Probe* b = Probe::create("b", &log);
    Probe* c = Probe::create("c", &log);
    root->addChild(a, 1);
    root->addChild(b, 1);
    root->addChild(c, 2);
    c->setLocalZOrder(1);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"root", "a", "b", "c"}));
    a->setLocalZOrder(1);  // unchanged z: stays where it is
    EXPECT_EQ(drawn(), (std::vector<std::string>{"root", "a", "b", "c"}));
    // Unlike setLocalZOrder, reorderChild moves the child behind its peers even when z is
    // unchanged.
    root->reorderChild(a, 1);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"root", "b", "c", "a"}));
    b->setVisible(false);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"root", "c", "a"}));
    // Hiding b only skips its drawing; it keeps its place among the children.
    EXPECT_EQ(root->getChildren().front().get(), b);  // getChildren is in drawing order
}

TEST_F(NodeTree, TagsNamesAndRemoval) {
    Node* a = Node::create();
    Node* b = Node::create();
    root->addChild(a, 0, 7);
    // The second argument is the z order, the third the tag.
    root->addChild(b, 0, 8);
    b->setName("bee");
    EXPECT_EQ(root->getChildByTag(7), a);
    EXPECT_EQ(root->getChildByName("bee"), b);
    EXPECT_EQ(root->getChildByTag(99), nullptr);
    root->removeChildByTag(7);
    EXPECT_EQ(root->getChildByTag(7), nullptr);
    EXPECT_EQ(a->getParent(), nullptr);
    b->removeFromParent();
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(NodeTree, AddingANodeThatHasAParentIsRefusedAndLogged) {
    testing::LogCapture logs;
    Node* other = Node::create();
    Node* child = Node::create();
    root->addChild(child);
    other->addChild(child);
    other->addChild(nullptr);
    // Adding the root to itself or to its own child would close a loop that a visit could never
    // leave. Both attempts count as "its own descendant"; the null child above adds to neither
    // counted message.
    root->addChild(root);
    child->addChild(root);
    EXPECT_EQ(child->getParent(), root);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(child->getChildrenCount(), 0u);
    EXPECT_EQ(logs.count("already has a parent"), 1u);
    EXPECT_EQ(logs.count("its own descendant"), 2u);
}

TEST_F(NodeTree, EnterAndExitFollowTheRunningScene) {
    Scene* scene = runScene();
    Probe* child = Probe::create("child", &log);
    Probe* grandchild = Probe::create("grandchild", &log);
    // Joining a parent that is not running enters nothing; the grandchild starts with the whole
    // subtree below.
    child->addChild(grandchild);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(child);
    EXPECT_TRUE(child->isRunning());
    EXPECT_TRUE(grandchild->isRunning());
    scene->removeChild(child, true);
    EXPECT_FALSE(grandchild->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter child", "enter grandchild", "exit grandchild", "exit child"}));
}

TEST_F(NodeTree, RemovingWithCleanupStopsActionsAndCallbacksForGood) {
    Scene* scene = runScene();
    Node* kept = Node::create();
    Node* cleaned = Node::create();
    // No frame is stepped in this test, so the delay and the timer can only disappear through
    // cleanup.
    for (Node* node : {kept, cleaned}) {
        scene->addChild(node);
        node->runAction(DelayTime::create(10));
        node->schedule([](float) {}, 1.0f, "tick");
    }
    // The scene may hold the last references, so these keep both nodes alive for the checks after
    // removal.
    RefPtr<Node> holdKept(kept), holdCleaned(cleaned);
    kept->removeFromParentAndCleanup(false);
    cleaned->removeFromParentAndCleanup(true);

    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);  // kept, held while off the scene
    EXPECT_TRUE(kept->isScheduled("tick"));
    EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(cleaned->isScheduled("tick"));

    scene->addChild(kept);  // comes back running
    EXPECT_FALSE(kept->isPaused());
}

}  // namespace
}  // namespace tide

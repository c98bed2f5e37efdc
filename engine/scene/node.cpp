/*
 * Keeps the scene tree and derives from it where, how and in what order nodes draw. Geometry
 * setters only mark the cached transform stale, and it is rebuilt on the next read; child order is
 * likewise sorted on demand, while opacity and colour are pushed down the tree at once. Entering
 * the running scene resumes a node and then its children, and leaving pauses them in the same
 * order. Parents hold counted references to their children; the link back is a plain pointer,
 * cleared when they part.
 */
#include "scene/node.h"

#include <algorithm>
#include <cmath>

#include "action/action.h"
#include "action/action_manager.h"
#include "base/log.h"
#include "input/event_dispatcher.h"
#include "input/touch.h"
#include "platform/services.h"
#include "scene/director.h"

namespace tide {

namespace {

// Order of arrival among siblings; one counter for the process keeps it unique.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

// Scales one channel by another, with 255 as one: 200 under 128 gives 25600 / 255 = 100, rounded
// down.
uint8_t multiplyChannel(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

}  // namespace

namespace {
std::size_t gLiveNodes = 0;
}

Node::Node() { ++gLiveNodes; }

std::size_t Node::liveCount() { return gLiveNodes; }

Node::~Node() {
    --gLiveNodes;
    // Something else may still hold a child, so its plain parent pointer must not outlive this
    // node.
    for (auto& child : children_) child->parent_ = nullptr;
    children_.clear();
    Director& director = *Director::getInstance();
    director.getScheduler().unscheduleAllForTarget(this);
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getEventDispatcher().removeEventListenersForTarget(this);
}

Scheduler& Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager& Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
EventDispatcher& Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

// --- geometry ------------------------------------------------------------------------------

void Node::setPosition(Vec2 position) {
    position_ = position;
    toParentDirty_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    toParentDirty_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorForPosition_ = ignore;
    toParentDirty_ = true;
}

void Node::setContentSize(Size size) {
    size_ = size;
    toParentDirty_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    toParentDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    toParentDirty_ = true;
}

const AffineTransform& Node::getNodeToParentTransform() const {
    if (!toParentDirty_) return toParent_;
    // Move the anchor to the origin, scale, turn clockwise, then move onto the position.
    float cs = 1.0f, sn = 0.0f;
    if (rotation_ != 0.0f) {
        // Positive angles turn counter-clockwise in the maths, so the sign flips: at 90 degrees cs
        // is 0 and sn is -1, which takes (1, 0) to (0, -1).
        float radians = -degreesToRadians(rotation_);
        cs = std::cos(radians);
        sn = std::sin(radians);
    }
    Vec2 anchor = getAnchorPointInPoints();
    // With the anchor ignored, its own offset is added back, so at scale 1 without rotation the
    // content's corner sits on the position.
    Vec2 origin = ignoreAnchorForPosition_ ? position_ + anchor : position_;
    AffineTransform& t = toParent_;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    // Puts the anchor on origin: for size 100 by 50, anchor (0.5, 0.5), scale 2 and position (200,
    // 100), tx = 200 - 50 * 2 = 100 and ty = 100 - 25 * 2 = 50.
    t.tx = origin.x - anchor.x * t.a - anchor.y * t.c;
    t.ty = origin.y - anchor.x * t.b - anchor.y * t.d;
    toParentDirty_ = false;
    return toParent_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = t.followedBy(p->getNodeToParentTransform());
    return t;
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2{};
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(Vec2{}, size_));
}

// --- appearance ----------------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    updateDisplayedOpacity(parent_ ? parent_->opacityForChildren() : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Own opacity 128 under a cascading parent showing 128 displays as 64.
    displayedOpacity_ = multiplyChannel(opacity_, parentOpacity);
    // Without cascading, the children were given 255 and do not depend on this node, so the walk
    // can stop.
    if (!cascadeOpacity_) return;
    for (auto& child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool cascade) {
    cascadeOpacity_ = cascade;
    for (auto& child : children_) child->updateDisplayedOpacity(opacityForChildren());
}

void Node::setColor(Color3B color) {
    color_ = color;
    updateDisplayedColor(parent_ ? parent_->colorForChildren() : Color3B::WHITE);
}

void Node::updateDisplayedColor(Color3B parentColor) {
    displayedColor_ = {multiplyChannel(color_.r, parentColor.r), multiplyChannel(color_.g, parentColor.g),
                       multiplyChannel(color_.b, parentColor.b)};
    if (!cascadeColor_) return;
    for (auto& child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool cascade) {
    cascadeColor_ = cascade;
    for (auto& child : children_) child->updateDisplayedColor(colorForChildren());
}

// --- the tree ------------------------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    // An unchanged z must keep its place; reorderChild() would move it above its equals.
    if (z == z_) return;
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        // No siblings to order yet; the one-argument addChild() picks this value up later.
        z_ = z;
    }
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        TIDE_LOG_ERROR("scene: addChild was given no node");
        return;
    }
    if (child->parent_) {
        TIDE_LOG_ERROR("scene: node (tag %d) already has a parent; not added again", child->tag_);
        return;
    }
    // A loop in the parent chain would make the walks up and down the tree endless.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == child) {
            TIDE_LOG_ERROR("scene: node (tag %d) cannot become its own descendant", child->tag_);
            return;
        }
    }
    children_.emplace_back(child);
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = nextArrival();
    childrenUnsorted_ = true;
    child->updateDisplayedOpacity(opacityForChildren());
    child->updateDisplayedColor(colorForChildren());
    // Comes last, so that onEnter() finds the child linked, tagged and tinted. A child added to a
    // node that isn't running waits for that node's own onEnter().
    if (running_ && !child->running_) child->onEnter();
}

void Node::detachChild(Node* child, bool cleanup) {
    // Holds the child through the erase, which may drop the last other reference.
    RefPtr<Node> keep(child);
    // Exit comes before cleanup and while parent_ is still set, so overrides can still reach the
    // tree.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit and cleanup may have changed the children, so the child is looked up afterwards.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        TIDE_LOG_DEBUG("scene: removeChildByTag found no child with tag %d", tag);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Works on a copy, since onExit() and cleanup() overrides may alter children_; the parent
    // check skips a child they have already removed.
    std::vector<RefPtr<Node>> children = children_;
    for (auto& child : children) {
        if (child->parent_ == this) detachChild(child.get(), cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    // A fresh number even for an unchanged z: of two siblings with arrivals 1 and 2, reordering
    // the first gives it 3, so it draws last among equals.
    child->arrival_ = nextArrival();
    childrenUnsorted_ = true;
}

Node* Node::getChildByTag(int tag) const {
    // Goes in drawing order, so of several children sharing a tag the rearmost wins.
    for (auto& child : getChildren()) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (auto& child : getChildren()) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    sortChildren();
    return children_;
}

void Node::sortChildren() const {
    if (!childrenUnsorted_) return;
    // std::sort is not stable, but arrival numbers are unique, so children of equal z still get
    // one fixed order.
    std::sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childrenUnsorted_ = false;
}

void Node::forEachInDrawOrder(const std::function<void(const Node&)>& visitor) const {
    sortChildren();
    // Negative z first, then the node, then the rest; visit() splits the children at the same
    // point, and the two must agree.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->forEachInDrawOrder(visitor);
    visitor(*this);
    for (; i < children_.size(); ++i) children_[i]->forEachInDrawOrder(visitor);
}

// --- life ----------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are walked: a child added from here on is entered by addChild()
    // itself, and the running_ test below keeps it from entering twice.
    running_ = true;
    resume();
    std::vector<RefPtr<Node>> children = children_;
    for (auto& child : children) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children leave, so a child added meanwhile isn't entered.
    running_ = false;
    std::vector<RefPtr<Node>> children = children_;
    for (auto& child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    getEventDispatcher().removeEventListenersForTarget(this);
    std::vector<RefPtr<Node>> children = children_;
    for (auto& child : children) child->cleanup();
}

void Node::pause() {
    // Remembered so that actions and callbacks added later start held too. Children aren't paused
    // with it.
    paused_ = true;
    getScheduler().pauseTarget(this);
    getActionManager().pauseTarget(this);
    getEventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resume() {
    paused_ = false;
    getScheduler().resumeTarget(this);
    getActionManager().resumeTarget(this);
    getEventDispatcher().resumeEventListenersForTarget(this);
}

// --- actions -------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        TIDE_LOG_ERROR("scene: runAction was given no action");
        return nullptr;
    }
    // A node starts paused, so an action run before it joins the running scene waits for onEnter()
    // to resume it.
    getActionManager().addAction(action, this, paused_);
    return action;
}

void Node::stopAllActions() { getActionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) {
    if (action && action->getTarget() == this) getActionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) { getActionManager().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { getActionManager().removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return getActionManager().getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const {
    return getActionManager().getNumberOfRunningActionsInTarget(this);
}

// --- scheduled callbacks -------------------------------------------------------------------

void Node::schedule(SchedulerCallback callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(SchedulerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(SchedulerCallback callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    getScheduler().schedule(std::move(callback), this, interval, repeat, delay, paused_, key);
}

void Node::scheduleOnce(SchedulerCallback callback, float delay, const std::string& key) {
    getScheduler().scheduleOnce(std::move(callback), this, delay, paused_, key);
}

void Node::unschedule(const std::string& key) { getScheduler().unschedule(this, key); }
bool Node::isScheduled(const std::string& key) const { return getScheduler().isScheduled(this, key); }
void Node::unscheduleAllCallbacks() { getScheduler().unscheduleAllForTarget(this); }

void Node::scheduleUpdate() {
    // The lambda holds a bare this, so a schedule doesn't keep its node alive; the destructor
    // drops the node's schedules. The call reaches the overridden update().
    getScheduler().scheduleUpdate([this](float dt) { update(dt); }, this, 0, paused_);
}

void Node::unscheduleUpdate() { getScheduler().unscheduleUpdate(this); }

// --- drawing -------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!visible_) return;
    // Own transform first, then the parent's, so children receive a complete transform to the
    // target.
    AffineTransform transform = getNodeToParentTransform().followedBy(parentTransform);
    sortChildren();
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, transform);
    draw(renderer, transform);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, transform);
}

// Ancestors' transforms are left out, but the node's own position, scale and rotation still apply.
void Node::visit() { visit(renderer(), AffineTransform::identity()); }

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace tide

// Node: the element of the scene graph. Everything on screen is a node or made of nodes.
//
// Geometry. A node has a position in its parent's space, an anchor point (normalised: (0, 0)
// is the bottom-left corner of its content, (1, 1) the top-right), a content size, x and y
// scales and a rotation in degrees clockwise. The anchor is the pivot of scaling and
// rotation and is what lands on the position, unless the node ignores the anchor for its
// position (layers and scenes do: their origin sits on the position and they still scale and
// turn about their centre). getBoundingBox() is the content rectangle in the parent's space;
// at scale 0 it is empty, so a node at scale 0 is never hit.
//
// Drawing order. Children draw in order of local z-order, and children of equal z in the
// order they were added. Children with negative z draw under the parent's own content. A child
// whose z-order changes moves on top of the children that already had the new z.
//
// Appearance. Opacity (0..255) and colour (a tint) are the node's own; what it shows is the
// displayed opacity and colour, which take the parent's into account only where the parent
// cascades them (menus and menu items do).
//
// Life. A node is running while it is part of the running scene: onEnter when it joins,
// onExit when it leaves. Its actions, scheduled callbacks and touch listeners work only while
// it is running and not paused. Removing a node with cleanup stops all of them for good.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "base/ref.h"
#include "render/renderer.h"
#include "scene/scheduler.h"

namespace tide {

class Action;
class ActionManager;
class EventDispatcher;
class Touch;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create() { return createInitialized<Node>(); }
    Node();
    // Nodes alive in the process.
    static std::size_t liveCount();
    // Second step of the create-then-init pattern; subclasses call their base's init first.
    virtual bool init() { return true; }

    // --- geometry --------------------------------------------------------------------------
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    virtual void setContentSize(Size size);
    Size getContentSize() const { return size_; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    // The uniform scale (the x scale when the two differ).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // --- appearance ------------------------------------------------------------------------
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    void setColor(Color3B color);
    Color3B getColor() const { return color_; }
    Color3B getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool cascade);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool cascade);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- identity and the tree -------------------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }

    virtual void addChild(Node* child) { addChild(child, child ? child->z_ : 0); }
    virtual void addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : kInvalidTag); }
    virtual void addChild(Node* child, int z, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int z);

    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // In drawing order.
    const std::vector<RefPtr<Node>>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // Calls `visitor` for this node and its descendants in the order they draw (visible or not).
    void forEachInDrawOrder(const std::function<void(const Node&)>& visitor) const;

    // --- transforms ------------------------------------------------------------------------
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Rect getBoundingBox() const;

    // --- life ------------------------------------------------------------------------------
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops the node's actions, callbacks and listeners for good, and its children's.
    virtual void cleanup();

    // Holds (and releases) this node's actions, callbacks and listeners.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- actions ---------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- scheduled callbacks, keyed by a string per node -----------------------------------
    void schedule(SchedulerCallback callback, const std::string& key);  // every frame
    void schedule(SchedulerCallback callback, float interval, const std::string& key);
    void schedule(SchedulerCallback callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(SchedulerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float) {}

    // --- drawing ---------------------------------------------------------------------------
    // Draws the node and its visible children through `renderer`, placed by `parentTransform`.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    // Draws the subtree through tide::renderer() as if its parent were the target's origin
    // (render textures do this).
    void visit();
    // Draws this node's own content; `transform` takes its space to the target's.
    virtual void draw(Renderer& renderer, const AffineTransform& transform);

    Scheduler& getScheduler() const;
    ActionManager& getActionManager() const;
    EventDispatcher& getEventDispatcher() const;

protected:
    ~Node() override;

    // Recomputes what this node shows from what its parent passes down.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(Color3B parentColor);
    // What this node passes down to its children.
    uint8_t opacityForChildren() const { return cascadeOpacity_ ? displayedOpacity_ : 255; }
    Color3B colorForChildren() const { return cascadeColor_ ? displayedColor_ : Color3B::WHITE; }

    void sortChildren() const;
    void detachChild(Node* child, bool cleanup);
    void reserveChildren(std::size_t count) { children_.reserve(count); }

private:
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchorForPosition_ = false;
    mutable AffineTransform toParent_;
    mutable bool toParentDirty_ = true;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B color_ = Color3B::WHITE;
    Color3B displayedColor_ = Color3B::WHITE;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    int tag_ = kInvalidTag;
    std::string name_;
    int z_ = 0;
    uint64_t arrival_ = 0;

    Node* parent_ = nullptr;
    mutable std::vector<RefPtr<Node>> children_;
    mutable bool childrenUnsorted_ = false;

    bool running_ = false;
    bool paused_ = true;
};

}  // namespace tide

/*
 * Checks how position, anchor, scale and rotation carry a node's points into its parent and the
 * world, and back again. One table tests a single node's own transform pair; the later tests build
 * trees, whose conversions work through each parent in turn. Layers get their own test because
 * they scale and turn about the window centre. The bounding box test joins both halves: a touch is
 * converted into the layer's space and then tested against the button's box there.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "scene/layer.h"
#include "scene/node.h"
#include "scene/sprite.h"

namespace tide {
namespace {

using testing::EngineTest;

// Sine and cosine of a quarter turn leave small float residues, so each axis is compared within
// 0.001.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class NodeTransform : public EngineTest {};

TEST_F(NodeTransform, LocalPointsLandWherePositionAnchorScaleAndRotationSay) {
    struct Case {
        const char* what;
        Vec2 position, anchor;
        float scaleX, scaleY, rotation;
        Vec2 local, inParent;
    };
    // In the 100 by 50 node a centred anchor is local (50, 25). Scale row: (100, 50) lies (50, 25)
    // from it, scales to (100, 75) and lands on (200, 175). Rotation row: (100, 25) lies (50, 0)
    // from it, turns to (0, -50) and lands on (100, 50).
    const Case cases[] = {
        {"anchor at the origin", {10, 20}, {0, 0}, 1, 1, 0, {0, 0}, {10, 20}},
        {"centred anchor lands on the position", {10, 20}, {0.5f, 0.5f}, 1, 1, 0, {50, 25}, {10, 20}},
        {"scale about the anchor", {100, 100}, {0.5f, 0.5f}, 2, 3, 0, {100, 50}, {200, 175}},
        {"clockwise rotation", {0, 0}, {0, 0}, 1, 1, 90, {10, 0}, {0, -10}},
        {"rotation about the anchor", {100, 100}, {0.5f, 0.5f}, 1, 1, 90, {100, 25}, {100, 50}},
        {"negative scale mirrors", {0, 0}, {0.5f, 0.5f}, -1, 1, 0, {0, 25}, {50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        node->setContentSize({100, 50});
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        expectNear(node->getNodeToParentTransform().apply(c.local), c.inParent);
        // The same pair read backwards checks the inverse, which is why no row here has a scale of
        // 0.
        expectNear(node->getParentToNodeTransform().apply(c.inParent), c.local);
    }
}

TEST_F(NodeTransform, ConversionsGoThroughScaledAndRotatedParents) {
    Node* outer = Node::create();
    outer->setPosition(100, 200);
    outer->setScale(2);
    Node* inner = Node::create();
    inner->setPosition(10, 0);
    inner->setRotation(90);
    outer->addChild(inner);
    Node* leaf = Node::create();
    leaf->setPosition(5, 0);
    inner->addChild(leaf);

    // leaf origin: (5, 0) turned clockwise by 90 is (0, -5); plus (10, 0), doubled, plus (100, 200).
    expectNear(leaf->convertToWorldSpace({0, 0}), {120, 190});
    expectNear(leaf->convertToNodeSpace({120, 190}), {0, 0});
    expectNear(leaf->convertToNodeSpace(leaf->convertToWorldSpace({3, 4})), {3, 4});
    expectNear(inner->getBoundingBox().origin, {10, 0});  // in the parent's space, unscaled by it
}

TEST_F(NodeTransform, LayersScaleAndTurnAboutTheWindowCentre) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), (Size{768, 1024}));
    EXPECT_EQ(layer->getPosition(), (Vec2{0, 0}));
    layer->setScaleY(0.7f);
    // The point is 512 above the centre, so only that distance shrinks.
    expectNear(layer->convertToWorldSpace({384, 1024}), {384, 512 + 512 * 0.7f});
    expectNear(layer->convertToWorldSpace({384, 512}), {384, 512});
    layer->setScaleY(1.0f);
    layer->setRotation(180);
    expectNear(layer->convertToWorldSpace({0, 0}), {768, 1024});
}

TEST_F(NodeTransform, BoundingBoxesHitTestInTheParentsSpace) {
    Layer* layer = Layer::create();
    layer->setScale(0.5f);  // about the centre: layer point (384, 512) stays put
    Sprite* button = Sprite::create();
    button->setTextureRect({0, 0, 100, 60});
    button->setPosition(384, 512);
    layer->addChild(button);

    struct Case {
        const char* what;
        float scaleX, scaleY;
        float rotation;
        Vec2 touch;  // design units
        bool hit;
    };
    // On screen the layer halves the 100 by 60 button, so its right edge is 25 from the centre: 24
    // hits and 26 misses. Turned by 90 it reaches 25 upwards instead of 15.
    const Case cases[] = {
        {"centre", 1, 1, 0, {384, 512}, true},
        {"inside the scaled-down edge", 1, 1, 0, {384 + 24, 512}, true},
        {"outside: the layer halves the button", 1, 1, 0, {384 + 26, 512}, false},
        {"rotated button is taller", 1, 1, 90, {384, 512 + 24}, true},
        {"scale 0 is never hit", 0, 0, 0, {384, 512}, false},
        {"scale 0 in x only is never hit", 0, 1, 0, {384, 512}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button->setScale(c.scaleX, c.scaleY);
        button->setRotation(c.rotation);
        // The box is in layer units, so the touch must be too: 24 window units from the centre
        // become 48, inside the half width of 50, while 26 become 52.
        Vec2 local = layer->convertToNodeSpace(c.touch);
        EXPECT_EQ(button->getBoundingBox().containsPoint(local), c.hit);
    }
}

TEST_F(NodeTransform, IgnoringTheAnchorPutsTheOriginOnThePosition) {
    Node* node = Node::create();
    node->setContentSize({200, 100});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setIgnoreAnchorPointForPosition(true);
    node->setPosition(10, 10);
    expectNear(node->convertToWorldSpace({0, 0}), {10, 10});
    node->setScale(2);
    // Scaling still pivots on the anchor: the origin moves from (10, 10) to (-90, -40).
    expectNear(node->convertToWorldSpace({100, 50}), {110, 60});  // the centre stays put
}

}  // namespace
}  // namespace tide

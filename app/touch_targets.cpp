/*
 * Lists what can be touched on a scene by walking its node tree in drawing order, carrying each
 * parent's transform down to its children. The walk gathers layer class names and the clipped
 * boxes of sprites and menu items into a ScreenView. Targets are collected back to front, so
 * finish() must follow the walk to reverse them; targetAt() and namesAt() rely on that order.
 */
#include "touch_targets.h"

#include <algorithm>
#include <set>

#include "node_class.h"
#include "scene/layer.h"
#include "scene/menu_item.h"
#include "scene/scene.h"
#include "scene/sprite.h"
#include "scene/transition_scene.h"
#include "texture_names.h"

namespace player {

namespace {

// A picture covering more than this share of the screen is a background.
constexpr float kLargestTargetShare = 0.5f;

// A box beside the screen gives a negative side: from x 800 to 900 on a width of 768, the width
// works out as 768 - 800 = -32. The caller therefore tests for emptiness before it uses the area.
tide::Rect clipped(const tide::Rect& box, tide::Size screen) {
    float x0 = std::max(box.getMinX(), 0.0f), y0 = std::max(box.getMinY(), 0.0f);
    float x1 = std::min(box.getMaxX(), screen.width), y1 = std::min(box.getMaxY(), screen.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Walks the scene in drawing order, as the renderer does, skipping what does not draw.
class ScreenWalk {
public:
    ScreenWalk(tide::Size screen, const TextureNames& names, ScreenView& view) : screen_(screen), names_(names), view_(view) {}

    void visit(const tide::Node& node, const tide::AffineTransform& parentToWorld) {
        // Returning here drops the whole subtree, so a visible child of a hidden node is not
        // listed either.
        if (!node.isVisible()) return;
        tide::AffineTransform toWorld = node.getNodeToParentTransform().followedBy(parentToWorld);
        noteLayer(node);
        if (dynamic_cast<const tide::MenuItem*>(&node)) {
            // The item is the button; the images inside it are not targets of their own.
            auto* item = dynamic_cast<const tide::MenuItemImage*>(&node);
            consider(node, toWorld, item ? imageName(item->getNormalImage()) : std::string());
            return;
        }
        const std::vector<tide::RefPtr<tide::Node>>& children = node.getChildren();
        std::size_t i = 0;
        // Children with a negative order are drawn behind their parent, the rest in front. The
        // loop stops at the first order that is not negative, so it needs the children sorted:
        // with orders -1, 0, 2 it visits one child, then the node itself is considered, then the
        // other two.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(*children[i], toWorld);
        if (auto* sprite = dynamic_cast<const tide::Sprite*>(&node)) consider(node, toWorld, imageName(sprite));
        for (; i < children.size(); ++i) visit(*children[i], toWorld);
    }

    // Drawn last is front-most.
    void finish() { std::reverse(view_.targets.begin(), view_.targets.end()); }

private:
    void noteLayer(const tide::Node& node) {
        if (!dynamic_cast<const tide::Layer*>(&node)) return;
        std::string name = nodeClassName(node);
        // The engine's own layer classes are left out, and the set keeps a class that appears
        // twice from being listed twice; the list keeps the order of first meeting.
        if (!name.starts_with("tide::") && layersSeen_.insert(name).second) view_.layers.push_back(name);
    }

    // A null image fails the cast and gives an empty name, which consider() replaces with class
    // and tag.
    std::string imageName(const tide::Node* image) const {
        auto* sprite = dynamic_cast<const tide::Sprite*>(image);
        return sprite ? names_.nameOf(sprite->getTexture()) : std::string();
    }

    void consider(const tide::Node& node, const tide::AffineTransform& toWorld, std::string name) {
        if (node.getDisplayedOpacity() == 0) return;
        tide::Rect box = clipped(toWorld.apply(tide::Rect(tide::Vec2{}, node.getContentSize())), screen_);
        if (box.isEmpty()) return;
        // The area is measured after clipping, so a large picture mostly off screen can still be a
        // target. On 768 x 1024 the limit is 393216: a visible 600 x 700 part (420000) is dropped,
        // while exactly half the screen is kept.
        if (box.size.width * box.size.height > kLargestTargetShare * screen_.width * screen_.height) return;
        if (name.empty()) name = nodeClassName(node) + " tag " + std::to_string(node.getTag());
        view_.targets.push_back({std::move(name), box});
    }

    tide::Size screen_;
    const TextureNames& names_;
    ScreenView& view_;
    std::set<std::string> layersSeen_;
};

}  // namespace

const TouchTarget* ScreenView::targetAt(tide::Vec2 point) const {
    for (const TouchTarget& target : targets) {
        // The pointer returned leads into this view's own list, so it is good only while the view
        // lives and its targets are not changed.
        if (target.box.containsPoint(point)) return &target;
    }
    return nullptr;
}

std::vector<std::string> ScreenView::namesAt(tide::Vec2 point) const {
    std::vector<std::string> names;
    for (const TouchTarget& target : targets) {
        if (target.box.containsPoint(point)) names.push_back(target.name);
    }
    return names;
}

ScreenView lookAtScreen(tide::Scene* scene, tide::Size screenSize, const TextureNames& names) {
    ScreenView view;
    if (!scene) return view;
    view.screen = screenClassName(scene);
    // A transition gives a view with the screen's name but no layers and no targets.
    if (dynamic_cast<tide::TransitionScene*>(scene)) return view;
    ScreenWalk walk(screenSize, names, view);
    walk.visit(*scene, tide::AffineTransform::identity());
    walk.finish();
    return view;
}

}  // namespace player

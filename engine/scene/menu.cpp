/*
 * Turns single touches into button presses. A touch that begins on an item makes it tracked_, and
 * the move, end and cancel handlers act on that item alone until the touch finishes. Leaving the
 * running scene also ends the tracking, and activation comes last, after the menu has let go of
 * the item.
 */
#include "scene/menu.h"

#include "input/event_dispatcher.h"
#include "input/touch_listener.h"
#include "scene/director.h"

namespace tide {

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    Menu* menu = createInitialized<Menu>();
    for (MenuItem* item : items) {
        if (item) menu->addChild(item);
    }
    return menu;
}

Menu::Menu() {
    // In a 960 by 640 window the position becomes (480, 320).
    Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

bool Menu::init() {
    if (!Layer::init()) return false;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
    listener->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool Menu::isShownOnScreen() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::getItemAt(Vec2 worldPoint) const {
    AffineTransform toWorld = getNodeToWorldTransform();
    // Item bounding boxes are in the menu's space, so the point is brought there first; a menu or
    // ancestor at scale 0 has no inverse and is never hit.
    if (!toWorld.isInvertible()) return nullptr;
    Vec2 local = toWorld.inverted().apply(worldPoint);
    const auto& children = getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // A second finger is refused while one is tracked.
    if (tracked_ || !enabled_ || !isShownOnScreen()) return false;
    MenuItem* item = getItemAt(touch->getLocation());
    if (!item) return false;
    tracked_ = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!tracked_) return;
    // Sliding onto another item selects nothing; sliding back selects the tracked one again.
    bool inside = getItemAt(touch->getLocation()) == tracked_.get();
    if (inside && !tracked_->isSelected()) tracked_->selected();
    if (!inside && tracked_->isSelected()) tracked_->unselected();
}

void Menu::touchEnded(Touch* touch) {
    // Moved into a local reference, which keeps the item alive if its callback removes it.
    RefPtr<MenuItem> item = std::move(tracked_);
    if (!item) return;
    bool inside = getItemAt(touch->getLocation()) == item.get();
    item->unselected();
    if (inside && enabled_) item->activate();
}

void Menu::touchCancelled() {
    RefPtr<MenuItem> item = std::move(tracked_);
    if (item) item->unselected();
}

void Menu::onExit() {
    // Otherwise the item could come back still selected, with tracked_ refusing new touches.
    touchCancelled();
    Layer::onExit();
}

}  // namespace tide

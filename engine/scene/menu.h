// Menu: a layer-like holder of menu items that handles their touches itself.
//
// A menu sits at the window's centre by default, so an item at (0, 0) is in the middle of the
// screen; games often move the menu to (0, 0) and place items in design units. A touch that
// begins on one of its visible, enabled items (by bounding box, so an item at scale 0 is never
// hit) is claimed and swallowed; the item shows itself selected while the finger is on it, and
// is activated when the finger lifts on it. A disabled or hidden menu claims nothing.
#pragma once

#include <vector>

#include "scene/layer.h"
#include "scene/menu_item.h"

namespace tide {

class EventListenerTouchOneByOne;
class Touch;

class Menu : public Layer {
public:
    // Null entries are skipped, so a trailing nullptr is harmless.
    template <class... Items>
    static Menu* create(Items... items) {
        return createWithItems(std::vector<MenuItem*>{items...});
    }
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    Menu();
    bool init() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The visible, enabled item under a point in design units, front-most first; or nullptr.
    MenuItem* getItemAt(Vec2 worldPoint) const;

    void onExit() override;

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled();
    bool isShownOnScreen() const;

    bool enabled_ = true;
    RefPtr<MenuItem> tracked_;  // the item the current touch began on
};

}  // namespace tide

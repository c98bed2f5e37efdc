// MenuScreen: what the main menu and level selection have in common. Both squash their whole
// layer for the tall screen and stretch their background back over it, keep the last touch
// point in the layer's space, and open the language popup over themselves, which their back
// key closes before it does anything else.
#pragma once

#include "ScreenLayer.h"

namespace tide {
class Sprite;
}

class MenuScreen : public ScreenLayer {
public:
    tide::Vec2 touchPoint;
    tide::Sprite* background = nullptr;

protected:
    // The tall-screen layout and the input, once the menu has made everything.
    void finishMenu();
    virtual bool touchBegan(tide::Vec2 point) = 0;
    virtual void backKey() = 0;

    // The language popup over the menu, at z-order `z`.
    void openLanguagePopup(int z);
    // Closes the popup if it is open; false when there was none.
    bool closeLanguagePopup();

private:
    void touchEnded(tide::Vec2 point);
};

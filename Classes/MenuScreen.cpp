/*
 * Gives the menus a common end to their init and a shared language popup: a screen builds its
 * sprites, then calls finishMenu to fit the layer and route input to its own touchBegan and
 * backKey, while the popup is found again by its tag.
 */
#include "MenuScreen.h"

#include "GameGlobals.h"
#include "LanguageSelection.h"
#include "ScreenInput.h"
#include "ScreenMetrics.h"
#include "base/log.h"
#include "demoClass.h"
#include "scene/sprite.h"

void MenuScreen::finishMenu() {
    squashForTallScreen(this, kTallScreenLayerScaleY, background, kTallScreenBackgroundScaleY);
    listenForInput(this, {.began = [this](tide::Vec2 point) { return touchBegan(point); },
                          .moved = [this](tide::Vec2 point) { touchPoint = point; },
                          .ended = [this](tide::Vec2 point) { touchEnded(point); },
                          .back = [this] { backKey(); }});
}

void MenuScreen::touchEnded(tide::Vec2 point) {
    touchPoint = point;
    tide::logMessage(tide::LogLevel::Debug, "game", "menu: touch ended at (%.1f, %.1f)", static_cast<double>(point.x),
                     static_cast<double>(point.y));
}

void MenuScreen::openLanguagePopup(int z) {
    demoClass::QYXPromotion_HideMoreButton();
    addChild(LanguageSelection::create(), z, LanguageSelection::kPopupTag);
}

bool MenuScreen::closeLanguagePopup() {
    auto* popup = dynamic_cast<LanguageSelection*>(getChildByTag(LanguageSelection::kPopupTag));
    if (!popup) return false;
    // A popup already leaving still counts as handled, so the back key does not go on to the
    // screen's own action.
    if (popup->isLeaving()) return true;
    demoClass::QYXPromotion_ShowMoreButton();
    isMultiLanguagePopupOpen = false;
    popup->removeFromParent();
    return true;
}

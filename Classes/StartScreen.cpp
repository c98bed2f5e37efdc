/*
 * Builds its picture once, in init: the layer is squashed vertically, and the background and title
 * share that squash as its children. The title's pulse is an endless action that needs no further
 * call.
 */
#include "StartScreen.h"

#include "GameGlobals.h"
#include "LanguageSupport.h"
#include "ScreenMetrics.h"
#include "action/composite_actions.h"
#include "action/motion_actions.h"
#include "scene/sprite.h"

namespace {

constexpr float kTitleY = 815.0f;
constexpr float kTitlePause = 2.0f;
constexpr float kTitleBeat = 0.2f;
constexpr float kTitleSquash = 0.9f;

}  // namespace

bool StartScreen::init() {
    if (!ScreenLayer::init()) return false;
    setScaleY(kTallScreenLayerScaleY);
    addBackground();
    addTitle();
    return true;
}

void StartScreen::addBackground() {
    tide::Sprite* background = tide::Sprite::create("Mainscrn_Bg.png");
    background->setPosition(designPoint(384, 512));
    background->setScale(PX(), kTallScreenBackgroundScaleY);
    addChild(background);
}

void StartScreen::addTitle() {
    tide::Sprite* title = tide::Sprite::create(titleImageForLanguage(LanguageID));
    title->setPosition(designPoint(384, kTitleY + Position_Y));
    title->setScale(PX(), PY());
    addChild(title, 1);
    // ScaleTo takes absolute scales, so each beat includes PX and PY, and beat(1.0f) returns to
    // the starting scale.
    auto beat = [](float scale) { return tide::ScaleTo::create(kTitleBeat, scale * PX(), scale * PY()); };
    // One round lasts 2.8 s: the 2.0 s pause, then four beats of 0.2 s.
    title->runAction(tide::RepeatForever::create(tide::Sequence::create(
        tide::DelayTime::create(kTitlePause), beat(kTitleSquash), beat(1.0f), beat(kTitleSquash), beat(1.0f))));
}

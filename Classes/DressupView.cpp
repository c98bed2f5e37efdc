/*
 * Runs the dress-up screen, where the character is dressed from item panels and the finished look
 * can be photographed. init() builds the scenery, the layered figure, the panels and the buttons,
 * and touchBegan() passes each tap on. The flag doneMode divides the screen's life in two: before
 * it is set the done button finishes the look, and afterwards the same button leads home and the
 * item panels no longer answer. The helpers called from init() read members set earlier in it, so
 * its order matters.
 */
#include "DressupView.h"

#include <cmath>

#include "CCEffects.h"
#include "GameGlobals.h"
#include "IrisTransition.h"
#include "LevelScreen.h"
#include "NodeBuilders.h"
#include "ParticleSetup.h"
#include "ScreenClassification.h"
#include "ScreenMetrics.h"
#include "SettingPanel.h"
#include "SharedPicture.h"
#include "action/composite_actions.h"
#include "action/motion_actions.h"
#include "base/log.h"
#include "demoClass.h"
#include "platform/services.h"
#include "render/render_texture.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/sprite.h"

namespace {

using enum DressupView::Category;
using enum DressupView::MakeupShown;

// Ties a drawn part to the category it is chosen from. A category may have several rows, which
// then follow the same Look flag, as both halves of the hand jewellery do.
struct WardrobePart {
    int category;
    ItemPart part;
};

// What she wears from the wardrobe; the hand jewellery is two halves, one behind her hand and
// one in front of it.
const WardrobePart kWardrobe[] = {
    {Hair, {"Use_Hair_%d.png", "defualt_hair.png", false, {384, 814}, 5, &Look::HairFlag}},
    {Necklace, {"Use_Necklaces_%d.png", "Use_Necklaces_1.png", true, {422, 781}, 3, &Look::NecklessFlag}},
    {Top, {"Use_Top_%d.png", "default_Top.png", false, {413, 700}, 2, &Look::TopFlag}},
    {Tail, {"Use_Tail_%d.png", "default_Tail.png", false, {361, 367}, 2, &Look::TailFlag}},
    {Hand, {"Use_HandBack_%d.png", "defaullt_Use_HandBack.png", false, {403, 683}, 5, &Look::HandFlag}},
    {Hand, {"Use_HandFront_%d.png", "default_Use_HandFront.png", false, {403, 683}, 7, &Look::HandFlag}},
    {Crown, {"Use_Crown_%d.png", "Use_Crown_1.png", true, {408, 945}, 6, &Look::HairBandFlag}},
};

// The studio's makeup, drawn for her full figure, by DressupView::MakeupShown.
const ItemPart kMakeup[DressupView::kMakeupShown] = {
    {"Use_Eye_%d.png", "Eye_defualt.png", false, {411, 860}, 0, &Look::EyeBallFlag},
    {"Use_Lips_%d.png", "defualt_Lips.png", false, {411, 826}, 3, &Look::LipFlag},
    {"Use_Eyelash_%d.png", "Eyelash_defualt.png", false, {410, 864}, 4, &Look::EyeLashFlag},
    {"Use_Earing_%d.png", "Use_Earing_1.png", true, {411, 823}, 6, &Look::EaringFlag},
    {"Use_Eyeshadow_%d.png", "Use_Eyeshadow_1.png", true, {410, 867}, 3, &Look::EyeShadowFlag},
    {"Use_Blush_%d.png", "Use_Blush_1.png", true, {409, 840}, 4, &Look::BlushFlag},
    {"Use_FaceSticker_%d.png", "Use_FaceSticker_1.png", true, {410, 844}, 4, &Look::FaceStickerFlag},
};

const char* const kThumbnails[DressupView::kCategories] = {
    "Thumb_Hair_%d.png", "Thumb_Necklace_%d.png", "Thumb_Top_%d.png",
    "Thumb_Tail_%d.png", "Thumb_Hand_%d.png",     "Thumb_Crown_%d.png",
};

const char* const kGreeting = "IT'S TIME FOR DRESS UP.mp3";
constexpr float kGreetingSeconds = 1.9f;
const char* const kFinishedVoice = "10 I LOOK BEAUTIFUL AND LOVE TO SEE MYSELF.mp3";
const char* const kPhoto = "Image_Save.png";

constexpr float kTallButtonLift = 150.0f;
constexpr float kTallLayerScaleY = 0.85f;
constexpr float kTallBackgroundScaleY = 1.2f;
constexpr float kTallHomeLift = 40.0f;
constexpr float kTallShareDrop = 100.0f;

constexpr float kBackgroundLock = 0.22f;
constexpr float kHomeSeconds = 0.5f;
constexpr float kEyeLean = 0.0065f;
constexpr float kTallEyeLean = 0.0075f;
// The strip down the right, where the panel and its arrows are: the eyes stay put over it.
constexpr tide::Rect kRightStrip{615, 100, 200, 960};
constexpr tide::Vec2 kBigBurst{512, 384};
constexpr float kBigBurstDelay = 0.5f;

}  // namespace

bool DressupView::init() {
    // Nothing of this screen is built if the base level could not be set up.
    if (!ItemChoiceLevel::init()) return false;
    demoClass::QYXPromotion_HideMoreButton();
    setting_DV = addSettingPanel();
    // Must be set before addTools() and addDoneAndShare(), which add it to their heights.
    if (screenClass.isIphone5) buttonLift = kTallButtonLift;
    greet(kGreeting, kGreetingSeconds, true);
    addCelebration();
    // addScenery() picks its picture by this number, so it is set first.
    backgroundIndex = 1;
    VisiblePart = 1;
    currentTool = Hair;

    addScenery();
    addCharacter();
    addItemPanel("Right_panel.png", {685, 564}, 216);
    whichThumb = Hair;
    addThumbnails(kThumbnails, 698, 771, 0, 200);
    whiThumbVisible(true);
    backgroundButton = createSprite(rightLayer, "Background_button.png", designPoint(698, 79), 3);
    backgroundButton->setScaleY(PY() * scaleX);
    addTools();
    addDoneAndShare();

    // Comes after the scenery, figure, panels and buttons are in place, and needs the background
    // to exist, since that gets a stretch of its own.
    if (screenClass.isIphone5) squashForTallScreen(this, kTallLayerScaleY, background, kTallBackgroundScaleY);
    listenForTouchesAndKeys();
    return true;
}

void DressupView::addScenery() {
    tide::Size window = tide::Director::getInstance()->getWinSize();
    background = createSprite(this, numberedImage("Drsp_Bg_%d.png", backgroundIndex), window.width / 2,
                              window.height / 2, -1);
    addBubbles();
}

// Back to front as the z-orders inside the character's layer say; parts of equal z draw in
// the order they are added here.
void DressupView::addCharacter() {
    characterLayer = tide::Layer::create();
    addChild(characterLayer, 3);
    createSprite(characterLayer, "eye_back.png", designPoint(411, 861), 0);
    // addMakeup() fills makeupParts, so the eyeball can be picked up from there only after this
    // call. Its position is noted as eyeHome while it still stands at its starting place.
    addMakeup(EyeColour);
    eyeBall = makeupParts[EyeColour];
    eyeHome = eyeBall->getPosition();
    createSprite(characterLayer, "character.png", designPoint(385, 513), 1);
    addWardrobe(Tail);
    addWardrobe(Top);
    addMakeup(Lips);
    addMakeup(Earrings);
    addMakeup(Eyeshadow);
    addWardrobe(Necklace);
    createSprite(characterLayer, "character_hand Back.png", designPoint(394, 677), 5);
    createSprite(characterLayer, "character_hand Front.png", designPoint(394, 677), 7);
    addMakeup(Eyelashes);
    addMakeup(Blush);
    addWardrobe(Hand);
    addWardrobe(Crown);
    addWardrobe(Hair);
    addMakeup(FaceSticker);
}

void DressupView::addWardrobe(int category) {
    // The loop does not stop at the first match, because Hand has two rows: the back half at z 5
    // and the front half at z 7.
    for (const WardrobePart& wardrobe : kWardrobe) {
        if (wardrobe.category == category) addCategoryPart(characterLayer, category, wardrobe.part);
    }
}

void DressupView::addMakeup(MakeupShown part) { makeupParts[part] = addItemPart(characterLayer, kMakeup[part]); }

// One column, all six shown at once; the hair tool starts as the current one.
void DressupView::addTools() {
    for (int i = 1; i <= kCategories; ++i) {
        // Tools go downwards 120 design units apart. With PY = 1 and the tall-screen lift of 150,
        // the first stands at 713 + 150 = 863 and the sixth at 713 - 600 + 150 = 263.
        float y = 713 * PY() - std::trunc(static_cast<float>(i - 1) * 120 * PY()) + buttonLift;
        setTool(i, createSprite(this, numberedImage("Tool_%d.png", i), 84 * PX(), y, 12));
    }
    wobble(tools[Hair], 0.5f);
}

void DressupView::addDoneAndShare() {
    doneButton = createSprite(this, "done.png", 152 * PX(), 844 * PY() + buttonLift, 3);
    doneButton->setScaleY(PY() * scaleX);
    shareButton = createSprite(this, "Setting_share.png", 71 * PX(), 950 * PY() + buttonLift, 3);
    // Zero scale keeps the share button out of sight until finishLook() gives it its size.
    shareButton->setScale(0.0f);
}

void DressupView::isallToolsVisible(bool show) {
    rightLayer->setVisible(show);
    thumbLayer->setVisible(show);
    if (show) {
        upArrow->setScale(PX(), PY());
        downArrow->setScale(PX(), PY());
        for (int i = 1; i <= kCategories; ++i) tools[i]->setScale(PX(), PY());
        // The thumbnails are not all scaled up here; showing them is left to whiThumbVisible(),
        // which init() also uses for the first category.
        whiThumbVisible(true);
        return;
    }
    // Zero on one axis is enough to make an arrow vanish. Showing sets both axes again, so it does
    // not matter which one was cleared.
    upArrow->setScaleX(0.0f);
    downArrow->setScaleY(0.0f);
    for (int i = 1; i <= kCategories; ++i) {
        tools[i]->setScale(0.0f);
        for (int item = 1; item <= kItemsPerCategory; ++item) thumbs[i][item]->setScale(0.0f);
    }
}

void DressupView::showToolPanels(bool shown) {
    isallToolsVisible(shown);
    // Hides the done button as well, which isallToolsVisible() alone leaves in view; finishLook()
    // relies on that difference, as the button is still needed there.
    doneButton->setVisible(shown);
}

// At most one of the three buttons takes a touch, and the background button counts only while the
// look is unfinished.
void DressupView::touchBegan() {
    if (!doneMode && touches(backgroundButton)) {
        nextBackground();
    } else if (touches(doneButton)) {
        pressDone();
    } else if (touches(shareButton)) {
        takePhoto();
    }
    // The panels answer whatever happened above, unless the look is finished.
    if (doneMode) return;
    // The first of these to take the tap ends the search, so the tools are tried last.
    if (tapThumbArrows() || tapItemPanel()) return;
    tapTools();
}

void DressupView::nextBackground() {
    pressButton(backgroundButton);
    TouchActiveDelay(kBackgroundLock);
    // Keeps the number within 1 to kBackgrounds: the last one leaves remainder 0 and so becomes 1,
    // and any other goes up by one.
    backgroundIndex = backgroundIndex % kBackgrounds + 1;
    background->setTexture(numberedImage("Drsp_Bg_%d.png", backgroundIndex));
}

void DressupView::pressDone() {
    TapSound();
    // The button may be pulsing without end since lookComplete() or finishLook(). That has to
    // stop, or it would go on changing the scale during the click effect.
    doneButton->stopAllActions();
    CCEffects::ButtonClickeffect(doneButton, 0.0f, 0.1f);
    // The first press finishes the look and sets doneMode, so the next one goes home.
    if (doneMode) {
        goHome();
    } else {
        finishLook();
    }
}

void DressupView::goHome() {
    changeScene(LevelScreen::scene(), kHomeSeconds);
    TouchOff();
    unscheduleAllCallbacks();
}

void DressupView::finishLook() {
    sayVoiceLine(kFinishedVoice);
    // Past the completion's 2: the invitation to finish is over.
    categoryUsed[1] = 3;
    categoryUsed[2] = 3;
    // The burst is given in design units and scaled to the screen here.
    celebration->ResetParticle(true, designPoint(kBigBurst.x, kBigBurst.y), kBigBurstDelay);
    // The click effect from pressDone() is still running, but it takes 0.2 s and the pulse waits 1
    // s before its first swell, so the two do not overlap.
    pulseDoneButton();
    doneMode = true;
    shareButton->setScale(PX(), PY());
    // The same sprite now serves as the way home; from here on pressDone() takes its other branch.
    doneButton->setTexture("Setting_menu.png");
    if (screenClass.isIphone5) {
        // Brings the two buttons almost level at the top. With PY = 1 the done button goes to 961
        // + 40 = 1001, and the share button from 950 + 150 = 1100 down to 1000.
        doneButton->setPosition(700 * PX(), 961 * PY() + kTallHomeLift);
        shareButton->setPositionY(shareButton->getPositionY() - kTallShareDrop);
    } else {
        doneButton->setPosition(designPoint(700, 961));
    }
    setting_DV->HideSettingPanel();
    // Called directly rather than through showToolPanels(), which would hide the done button too.
    isallToolsVisible(false);
}

void DressupView::pulseDoneButton() {
    // The waiting second is part of the loop, so the button swells once every 1.4 s until its
    // actions are stopped.
    doneButton->runAction(tide::RepeatForever::create(
        tide::Sequence::create(tide::DelayTime::create(1.0f), tide::ScaleTo::create(0.2f, 1.1f * PX(), 1.1f * PY()),
                               tide::ScaleTo::create(0.2f, PX(), PY()))));
}

// Only draws attention to the button; doneMode stays unset and items can still be changed.
void DressupView::lookComplete() { pulseDoneButton(); }

// The host hears of the photo only once it is completely written, and not at all when it
// could not be.
void DressupView::takePhoto() {
    pressButton(shareButton);
    if (savePhoto()) {
        demoClass::Open_Share_Sheet();
    } else {
        tide::logMessage(tide::LogLevel::Error, "game", "photo: \"%s\" could not be written; nothing is shared", kPhoto);
    }
}

bool DressupView::savePhoto() {
    tide::RefPtr<tide::RenderTexture> picture = createSharedPicture();
    // Both buttons are hidden while the picture is drawn, so they do not appear in the photo.
    shareButton->setVisible(false);
    doneButton->setVisible(false);
    picture->begin();
    // Draws this whole screen between begin() and end(), so it lands in the picture; anything to
    // be left out must be hidden before this.
    visit();
    picture->end();
    bool saved = picture->saveToFile(kPhoto, tide::ImageFormat::JPEG);
    // The buttons come back whether or not the file was written, and the result is returned
    // afterwards.
    shareButton->setVisible(true);
    doneButton->setVisible(true);
    return saved;
}

bool DressupView::eyesFollow() const {
    // The strip is kept in design units and scaled here to match touchPoint. With PX = PY = 1 it
    // spans x 615 to 815 and y 100 to 1060, so a touch at (700, 500) leaves the eyes still.
    tide::Rect strip{designPoint(kRightStrip.origin.x, kRightStrip.origin.y),
                     {kRightStrip.size.width * PX(), kRightStrip.size.height * PY()}};
    // Both tests are needed: the strip also covers the space around the panel, where the touch may
    // miss the panel itself.
    return !touches(rightPanel) && !strip.containsPoint(touchPoint);
}

float DressupView::eyeLean() const { return screenClass.isIphone5 ? kTallEyeLean : kEyeLean; }

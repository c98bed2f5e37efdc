/*
 * Builds the spa level's scene once, in init, and fills the sprite pointers and tool locks that
 * the touch handlers and timed callbacks work on afterwards. Positions mostly come from design
 * coordinates or the tables of the phase5 namespace, and createSprite scales what goes straight
 * onto a layer. The z-orders below decide what covers what, which the mask painting depends on.
 * Tool sprites, probes and most effects are made up front and wait at kParked, so a drag has only
 * to move and show them. Input is connected last, once the nodes exist.
 */
#include "Phase5.h"

#include <cstdio>

#include "GameGlobals.h"
#include "HintAnimation.h"
#include "NodeBuilders.h"
#include "ParticleSetup.h"
#include "Phase5Layout.h"
#include "ScreenInput.h"
#include "ScreenClassification.h"
#include "ScreenMetrics.h"
#include "SettingPanel.h"
#include "action/composite_actions.h"
#include "action/instant_actions.h"
#include "action/motion_actions.h"
#include "base/random.h"
#include "demoClass.h"
#include "render/particle_system.h"
#include "render/render_texture.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/sprite.h"

using namespace phase5;
using tide::Sprite;
using tide::Vec2;

namespace {


// Drawing order on the spa layer, back to front.
constexpr int kEraserZ = -100;
constexpr int kProbeZ = -1;
constexpr int kBackgroundZ = 0;
constexpr int kBodyLayerZ = 10;
constexpr int kOverlayZ = 12;
// Above the mask overlays at 12 and the body at 10, so erasing part of the snapshot uncovers the
// mask beneath it. The hair and lids at 16 stay on top and are not affected by the erasing.
constexpr int kSnapshotZ = 15;
constexpr int kOverFaceZ = 16;
constexpr int kPanelZ = 20;
constexpr int kPageZ = 25;
constexpr int kHintZ = 27;
constexpr int kGlowZ = 29;
constexpr int kEffectZ = 30;
constexpr int kTopZ = 100;

// The tall-screen layout: the layer is squashed and the background stretched back.
constexpr float kTallLayerScaleY = 0.8f;
constexpr float kTallBackgroundScaleY = 1.3f;

constexpr float kIconPopDelay = 1.0f;
constexpr float kIconPopSeconds = 0.2f;
constexpr float kEntrySoundDelay = 1.0f;
constexpr float kDropSlide = 20.0f;
constexpr float kDropSlideSeconds = 2.0f;

// A part of the scene made from its image at a design position.
Sprite* addPart(tide::Node* parent, const char* image, float x, float y, int z) {
    return createSprite(parent, image, designPoint(x, y), z);
}

// The shadow's place under an icon, as fractions of the icon's size.
Vec2 shadowPlace(Shadow shadow, tide::Size icon) {
    switch (shadow) {
        case Shadow::Shower: return {icon.width / 1.5f, icon.height / 10.0f};
        case Shadow::Steamer: return {icon.width / 2.0f, icon.height / 8.0f};
        case Shadow::Box: return {icon.width / 2.0f, icon.height / 4.0f};
        case Shadow::Plain:
        case Shadow::None: break;
    }
    // Plain breaks out of the switch to this line; None never gets here, since addPage skips it.
    // An icon 120 by 160 gives (60, 10) here, against (80, 16) for Shower.
    return {icon.width / 2.0f, icon.height / 16.0f};
}

}  // namespace

bool Phase5::init() {
    if (!PanelLevel::init()) return false;
    resetItemChoices();
    demoClass::QYXPromotion_ShowHomeScreenPopup(false);
    settingPanel = addSettingPanel();
    celebration = ParticleSetup::create();
    addChild(celebration, kTopZ);
    scheduleOnce([this](float) { EntrySound(); }, kEntrySoundDelay, "EntrySound");
    addHints();
    addBackground();
    addBodyLayer();
    addOverFace();
    addProbes();
    addToolPanel();
    addEffectParticles();
    addWaterDrops();
    // Parked far outside the screen because the dot is an ordinary child of the layer, and its
    // erasing blend must not touch the scene when the layer is drawn.
    eraserDot = createSprite(this, "White_Dot.png", Vec2{-100000.0f, 100000.0f}, kEraserZ);
    // The dot adds no colour of its own and multiplies what lies under it by one less its alpha:
    // where it is opaque the picture is wiped out, and where its alpha is 0.25 three quarters
    // remain.
    eraserDot->setBlendFunc({tide::blend::ZERO, tide::blend::ONE_MINUS_SRC_ALPHA});
    // Replaces the (PX, PY) scale that createSprite gave it.
    eraserDot->setScale(undistortedScale());
    addSnapshot();
    scheduleUpdate();
    addCheckPoints();
    addOverlays();
    scheduleBlinking();
    schedule([this](float) { viewDone(); }, "viewDone");
    // Needs the background pointer, so it has to come after addBackground.
    if (screenClass.isIphone5) squashForTallScreen(this, kTallLayerScaleY, background, kTallBackgroundScaleY);
    listenForInput(this, {.began = [this](Vec2 point) { return ccTouchesBegan(point); },
                          .moved = [this](Vec2 point) { ccTouchesMoved(point); },
                          .ended = [this](Vec2 point) { ccTouchesEnded(point); },
                          .back = [this] { keyReleased(); }});
    return true;
}

void Phase5::addHints() {
    for (int i = 1; i <= kHintCount; ++i) {
        roundHint[i] = HintAnimation::create();
        roundHint[i]->ring->setTexture("round-indication2.png");
        roundHint[i]->ring->setScale(1.3f);
        addChild(roundHint[i], kHintZ);
    }
}

void Phase5::addBackground() {
    tide::Size window = tide::Director::getInstance()->getWinSize();
    background = createSprite(this, "p1_bgIpad.png", Vec2{window.width / 2.0f, window.height / 2.0f}, kBackgroundZ);
    bubbleParticle = tide::ParticleSystemQuad::create("BubbleInTheDipSee.plist");
    bubbleParticle->setScale(PX(), PY());
    bubbleParticle->setPosition(designPoint(384.0f, 100.0f));
    addChild(bubbleParticle, kBackgroundZ);
}

// The face and everything drawn on it, which the snapshot captures.
void Phase5::addBodyLayer() {
    // A layer of its own lets the face be drawn into the snapshot as one node. Being a layer, it
    // also makes createSprite scale the parts added to it.
    bodyLayer = tide::Layer::create();
    addChild(bodyLayer, kBodyLayerZ);
    addPart(bodyLayer, "phase5_body.png", 380.0f, 514.0f, 1);
    addPart(bodyLayer, "phase5_Dress_defult.png", 527.0779f, 37.532616f, 1);
    addPart(bodyLayer, "phase5_eyeBack_L.png", 293.0f, 601.0f, 1);
    addPart(bodyLayer, "phase5_eyeBack_R.png", 465.0f, 601.0f, 1);
    // The eyeballs share z-order 1 with the face, so only the order of adding sets them apart:
    // keep the eye backs first, then the eyeballs, then the face with its openings.
    eyeballLeft = addPart(bodyLayer, "Phase5_Eyeball_left.png", 292.0f, 601.0f, 1);
    eyeballRight = addPart(bodyLayer, "Phase5_Eyeball_right.png", 468.0f, 601.0f, 1);
    faceSprite = addPart(bodyLayer, "phase5_face.png", 379.0f, 510.0f, 1);
    darkCircles = addPart(bodyLayer, "phase5_eye_blackag.png", 377.0f, 572.0f, 5);
    faceDots = addPart(bodyLayer, "phase5_face-dot.png", 379.0f, 553.0f, 6);
    faceDirt = addPart(bodyLayer, "phase5_dirty-mask.png", 375.0f, 578.0f, 6);
    noseDirt = addPart(bodyLayer, "phase5_nose_dirty_mask.png", 378.0f, 537.0f, 6);
    for (int i = 1; i <= kPimpleCount; ++i) {
        // The mark and its pimple share one place and z-order, with the pimple added second, so
        // the mark is still there once the pimple has been taken. The sprite arrays count from 1
        // and the tables from 0, hence i - 1.
        pimpleDot[i] = createSprite(bodyLayer, "phase5_pimple_dot.png", kPimples[i - 1], 6);
        pimple[i] = createSprite(bodyLayer, "phase5_pimple.png", kPimples[i - 1], 6);
    }
    char name[32];
    for (int i = 1; i <= kBrowHairCount; ++i) {
        // Hairs 1 to 4 are the left brow and 5 to 8 the right, whose images start again from 1: i
        // = 6 gives side 1 and 6 - 4 = 2, so "eye_brow_hair_R2.png".
        const int side = i <= 4 ? 0 : 1;
        std::snprintf(name, sizeof name, side == 0 ? "eye_brow_hair_L%d.png" : "eye_brow_hair_R%d.png",
                      i - 4 * side);
        browHair[i] = createSprite(bodyLayer, name, kBrowHairs[i - 1], 2);
    }
}

// The hair and the eyes' lids and lashes lie over the snapshot.
void Phase5::addOverFace() {
    addPart(this, "phase5_hair_defult.png", 196.0f, 389.0f, kOverFaceZ);
    eyelashLeft = addPart(this, "phase5_eyeleshL.png", 285.0f, 606.0f, kOverFaceZ);
    eyelashRight = addPart(this, "phase5_eyeleshR.png", 472.0f, 606.0f, kOverFaceZ);
    closedEyeLeft = addPart(this, "ph5_Eye_2_L.png", 287.0f, 610.0f, kOverFaceZ);
    closedEyeRight = addPart(this, "ph5_Eye_2_R.png", 470.0f, 610.0f, kOverFaceZ);
    closedEyeLeft->setVisible(false);
    closedEyeRight->setVisible(false);
}

void Phase5::addProbes() {
    tipMarker = createSprite(this, "pimplyeDumy.png", kParked, kProbeZ);
    smallTipMarker = createSprite(this, "pimplyeDumy2.png", kParked, kProbeZ);
    // Overrides the screen scale from createSprite, leaving a box a tenth of the image's size for
    // finer work than tipMarker.
    smallTipMarker->setScale(0.1f);
}

void Phase5::addToolPanel() {
    panelBackground = screenClass.isIphone5 ? addPart(this, "Bottom_Panel2.png", 384.0f, 16.0f, kPanelZ)
                                : addPart(this, "phase5_panel.png", 384.0f, 80.0f, kPanelZ);
    nextButton = addPart(this, "phase5_next.png", 710.3071f, 83.47308f, kPanelZ);
    prevButton = addPart(this, "phase5_prev.png", 49.773273f, 85.49968f, kPanelZ);
    prevButton->setVisible(false);
    pageNumber = 1;
    for (int page = 1; page <= kPageCount; ++page) addPage(page);
    // Only the first page comes in, a moment after the face.
    for (int number = 1; number <= kToolCount; ++number) toolIcon[number]->setScale(0.0f);
    for (int number = firstToolOf(1); number <= lastToolOf(1); ++number) {
        toolIcon[number]->runAction(
            tide::Sequence::create(tide::DelayTime::create(kIconPopDelay), tide::ScaleTo::create(kIconPopSeconds, 1.0f)));
    }
}

void Phase5::addPage(int page) {
    pageLayer[page] = tide::Layer::create();
    addChild(pageLayer[page], kPageZ);
    for (int number = firstToolOf(page); number <= lastToolOf(page); ++number) {
        const Tool& entry = tool(number);
        Vec2 at = entry.iconAt;
        // The lift goes with phase5_panel.png, whose centre is at y 80; with the tall screen's
        // panel at y 16 the icon keeps the place in its table entry.
        if (!screenClass.isIphone5) at.y += entry.lift;
        Sprite* icon = createSprite(pageLayer[page], entry.icon, at, 1);
        toolIcon[number] = icon;
        // The lock is set before showIcon because progress is the model and the icon only reflects
        // it.
        progress.locked[number] = entry.iconStart == Icon::Locked;
        showIcon(number);
        if (entry.shadow == Shadow::None) continue;
        // As a child of the icon the shadow is placed in the icon's own units, keeps scale 1 from
        // createSprite, and shrinks and grows with the icon, so it too is unseen while the icon is
        // at scale 0.
        Sprite* shadow = createSprite(icon, "SV_Panel_Tool_Shadow.png", shadowPlace(entry.shadow, icon->getContentSize()), -1);
        shadow->setOpacity(entry.shadowOpacity);
        if (number == kTweezers) shadow->setScaleY(0.9f);
    }
    for (int number = firstToolOf(page); number <= lastToolOf(page); ++number) addToolSprite(number);
}

void Phase5::addToolSprite(int number) {
    const Tool& entry = tool(number);
    // Decorations have an icon but nothing to drag; their toolSprite entry stays null, so check it
    // before use.
    if (!entry.sprite) return;
    // The sprite goes on the spa layer and not on the page's layer, so the z-order of its table
    // entry can place it among the face, the snapshot and the panel.
    Sprite* sprite = createSprite(this, entry.sprite, kParked, entry.z);
    sprite->setAnchorPoint(entry.anchor);
    toolSprite[number] = sprite;
    if (number == kSpray) {
        // A child of the bottle, so the mist moves and turns with it without being placed on each
        // touch.
        sprayParticle = AddParticle(sprite, "SprayBottle.plist", Vec2{100.0f, 167.0f}, false, false, 0);
        sprayParticle->setScale(0.5f);
        sprayParticle->setRotation(60.0f);
    }
}

void Phase5::addEffectParticles() {
    // These systems are neither stopped nor removed when finished, so the pointers stay good for
    // use after use. AddParticle sets no scale, unlike createSprite.
    showerParticle = AddParticle(this, "shower_view1_particle.plist", kParked, false, false, kEffectZ);
    showerHitBox = createSprite(this, "showerDumy.png", kParked, kProbeZ);
    showerHitBox->setRotation(-50.0f);
    steamParticle = AddParticle(this, "steamParticle.plist", kParked, false, false, kEffectZ);
    glowParticle = AddParticle(this, "power.plist", kParked, false, false, kGlowZ);
    shinerParticle = AddParticle(this, "power.plist", kParked, false, false, kEffectZ);
}

// Dry drops, each sliding down its own slow loop from a moment of its own.
void Phase5::addWaterDrops() {
    for (int i = 1; i <= kWaterDropCount; ++i) {
        const Vec2 at = designPoint(kWaterDrops[i - 1].x, kWaterDrops[i - 1].y);
        Sprite* drop = createSprite(this, "phase4_Water_Drop_animation.png", at, kOverFaceZ);
        drop->setOpacity(0);
        drop->setVisible(false);
        const float delay = 0.5f + tide::randomUnit();
        // The first slide covers 20 design units, from the drop's place downwards. Place then puts
        // it 20 above that place, so later rounds wait out the same delay there and slide 40 units
        // in the same 2 seconds. Both ends are absolute, so the drop does not drift however long
        // the loop runs. It also runs while the drop is hidden.
        drop->runAction(tide::RepeatForever::create(tide::Sequence::create(
            tide::DelayTime::create(delay), tide::MoveTo::create(kDropSlideSeconds, at - Vec2{0.0f, kDropSlide * PY()}),
            tide::Place::create(at + Vec2{0.0f, kDropSlide * PY()}))));
        waterDrop[i] = drop;
    }
}

void Phase5::addSnapshot() {
    faceSnapshot = tide::RenderTexture::create(designPixelsWide(), designPixelsHigh());
    faceSnapshot->setPosition(designPoint(384.0f, 512.0f));
    faceSnapshot->setVisible(false);  // until it holds a picture
    addChild(faceSnapshot, kSnapshotZ);
}

void Phase5::addCheckPoints() {
    for (int i = 1; i <= kCheckPointCount; ++i) {
        checkPoint[i] = createSprite(this, "pimplyeDumy.png", kCheckPoints[i - 1], kTopZ);
        // Only the position of a check point matters; hiding it keeps the marker image from
        // showing at the top z-order.
        checkPoint[i]->setVisible(false);
    }
}

void Phase5::addOverlays() {
    maskOverlay = addPart(this, "Phase5_dirty_mask.png", 375.0f, 587.0f, kOverlayZ);
    dotMaskOverlay = addPart(this, "Phase5_face_dot_mask.png", 382.0f, 607.0f, kOverlayZ);
    sprayOverlay = addPart(this, "Phase5_mask.png", 374.0f, 538.0f, kOverlayZ);
    for (Sprite* overlay : {maskOverlay, dotMaskOverlay, sprayOverlay}) {
        // Hidden and fully transparent at once: showing an overlay takes both setVisible(true) and
        // an opacity above 0.
        overlay->setVisible(false);
        overlay->setOpacity(0);
    }
}

// The spa's bottom panel: paging it, picking a tool from it, sending tools home, and the
// resets the tools share.
#include <initializer_list>

#include "HintAnimation.h"
#include "NodeBuilders.h"
#include "ParticleSetup.h"
#include "Phase5.h"
#include "Phase5Layout.h"
#include "ScreenMetrics.h"
#include "SettingPanel.h"
#include "action/composite_actions.h"
#include "action/instant_actions.h"
#include "action/motion_actions.h"
#include "platform/services.h"
#include "render/particle_system.h"
#include "render/render_texture.h"
#include "scene/layer.h"
#include "scene/sprite.h"

using namespace phase5;
using tide::Sprite;
using tide::Vec2;

namespace {

constexpr float kHintDelay = 0.1f;
constexpr float kIconShowSeconds = 0.2f;
constexpr float kHomeSeconds = 0.5f;

void park(tide::Node* node) { node->setPosition(kParked); }

}  // namespace

bool Phase5::ccTouchesBegan(Vec2 point) {
    if (isTouchLocked()) return false;
    touchPoint = point;
    // The washing runs again, whatever stopped it.
    scheduleUpdate();
    if (turnPageOnArrow(point)) return false;
    pickTool(point);
    return true;
}

void Phase5::ccTouchesEnded(Vec2 point) {
    touchPoint = point;
    settingPanel->ShowSettingPanel();
    for (int i = 1; i <= kHintCount; ++i) roundHint[i]->HideRoundHint();
    // A timed tool counts only while the finger stays down.
    cancelTimedTools();
    toolEnd(currentTool, true);
}

// --- paging ----------------------------------------------------------------------------

bool Phase5::turnPageOnArrow(Vec2 point) {
    // An arrow still pulsing from the last tap does not take another.
    auto takes = [point](const Sprite* arrow) {
        return arrow->isVisible() && arrow->getNumberOfRunningActions() == 0 &&
               arrow->getBoundingBox().containsPoint(point);
    };
    Sprite* arrow = takes(nextButton) ? nextButton : takes(prevButton) ? prevButton : nullptr;
    if (!arrow) return false;
    EyeOpen();
    TapSound(true);
    resetAllInNextPrev();
    ScaleInOutEffectOnce(arrow);
    turnPage(arrow == nextButton ? +1 : -1);
    return true;
}

void Phase5::turnPage(int step) {
    for (int number = 1; number <= kToolCount; ++number) {
        toolIcon[number]->stopAllActions();
        toolIcon[number]->setScale(0.0f);
    }
    pageNumber += step;
    showPageIcons();
    prevButton->setVisible(pageNumber > 1);
    nextButton->setVisible(pageNumber < kPageCount);
}

void Phase5::showPageIcons() {
    for (int number = firstToolOf(pageNumber); number <= lastToolOf(pageNumber); ++number) {
        toolIcon[number]->runAction(tide::ScaleTo::create(kIconShowSeconds, 1.0f));
    }
}

// --- picking ---------------------------------------------------------------------------

// Icons of other pages are at scale 0 and so never hit; decorations and locked tools are
// not picked.
bool Phase5::iconHit(int number, Vec2 point) const {
    const Sprite* icon = toolIcon[number];
    return icon->getOpacity() == kIconActive && icon->getBoundingBox().containsPoint(point);
}

// The tools in the order they are tried; a pick that must not fall through to the tools
// after it says so by returning.
void Phase5::pickTool(Vec2 point) {
    if (iconHit(kMaskBrush, point)) pickBrush(kMaskBrush);
    if (iconHit(kShower, point)) pickShower(kShower);
    if (iconHit(kTowel, point)) toolBegan(kTowel, true);
    if (iconHit(kDotMaskBrush, point)) pickBrush(kDotMaskBrush);
    if (iconHit(kDotMaskShower, point)) pickShower(kDotMaskShower);
    if (iconHit(kDotMaskTowel, point)) toolBegan(kDotMaskTowel, true);
    for (int cucumber : {kLeftCucumber, kRightCucumber}) {
        if (!iconHit(cucumber, point)) continue;
        roundHint[1]->RoundHint(eyeballLeft->getPosition(), kHintDelay);
        roundHint[2]->RoundHint(eyeballRight->getPosition(), kHintDelay);
        tide::audio().playEffect("Cucumber pick out.mp3");
        toolBegan(cucumber, false);
        return;
    }
    if (iconHit(kRinseShower, point)) pickShower(kRinseShower);
    if (iconHit(kPimpleRemover, point)) {
        ringTargets(pimple);
        toolBegan(kPimpleRemover, true);
    }
    if (iconHit(kCotton, point)) {
        ringTargets(pimpleDot);
        toolBegan(kCotton, true);
    }
    if (iconHit(kLeftEyeCream, point)) {
        roundHint[1]->RoundHint(Vec2{251.0f, 543.0f}, kHintDelay);
        toolBegan(kLeftEyeCream, true);
        return;
    }
    if (iconHit(kRightEyeCream, point)) {
        roundHint[2]->RoundHint(Vec2{498.0f, 543.0f}, kHintDelay);
        toolBegan(kRightEyeCream, true);
        return;
    }
    if (iconHit(kTweezers, point)) {
        EyeClose();
        toolBegan(kTweezers, true);
    }
    if (iconHit(kSteamer, point)) {
        toolBegan(kSteamer, true);
        startToolLoop("steam machine.mp3");
    }
    if (iconHit(kNoseStrip, point)) {
        toolBegan(kNoseStrip, true);
        if (noseDirt->isVisible()) roundHint[7]->RoundHint(noseDirt->getPosition(), kHintDelay);
    }
    peelNoseStrip(point);
    if (iconHit(kSpray, point)) {
        toolBegan(kSpray, true);
        reset();
    }
    if (iconHit(kGlowSponge, point)) {
        startToolLoop("glow bottle.mp3");
        toolBegan(kGlowSponge, true);
        resetAllInNextPrev();
    }
    if (iconHit(kShineSponge, point)) {
        startToolLoop("Shiner bottle.mp3");
        toolBegan(kShineSponge, true);
        resetAllInNextPrev();
    }
}

// A fresh start of a mask: the face dry, the towel locked until the next shower, the mask
// shown under a new snapshot of the face.
void Phase5::pickBrush(int brush) {
    dryAllDrops();
    setTowelLock(brush == kMaskBrush ? kTowel : kDotMaskTowel, true);
    toolBegan(brush, true);
    lastTip = touchPoint + brushTipOffset(brush);
    (brush == kMaskBrush ? maskOverlay : dotMaskOverlay)->setVisible(true);
    reset();
}

void Phase5::pickShower(int shower) {
    startToolLoop("Shower.mp3");
    toolBegan(shower, true);
    showerParticle->setPosition(touchPoint + kShowerSprayOffset);
    showerHitBox->setPosition(touchPoint + kShowerHitBoxOffset);
}

void Phase5::ringTargets(const std::array<Sprite*, kPimpleCount + 1>& targets) {
    for (int i = 1; i <= kPimpleCount; ++i) roundHint[i]->RoundHint(targets[i]->getPosition(), kHintDelay);
}

void Phase5::startToolLoop(const char* sound) { toolSoundId = tide::audio().playEffect(sound, true); }

// The strip laid on the nose comes off with a tap, taking the blackheads with it.
void Phase5::peelNoseStrip(Vec2 point) {
    Sprite* strip = toolSprite[kNoseStrip];
    if (strip->getTag() != kLaidOnFace || !strip->getBoundingBox().containsPoint(point)) return;
    tide::audio().playEffect("tape release.mp3");
    strip->setTag(0);
    roundHint[7]->HideHint();
    celebration->ResetParticle(false, noseDirt->getPosition(), 0.1f);
    RandomVocal();
    toolEnd(kNoseStrip, true, 0.2f);
    if (!noseStripDone) {
        noseDirt->setVisible(false);
        noseStripDone = true;
    }
}

void Phase5::toolBegan(int tool, bool tapSound) {
    Sprite* sprite = toolSprite[tool];
    if (!sprite) return;
    TapSound(tapSound);
    settingPanel->HideSettingPanel();
    currentTool = tool;
    sprite->setPosition(touchPoint);
    // Brought to the front of the tools of its z-order.
    reorderChild(sprite, sprite->getLocalZOrder());
    // The icon leaves the panel while its tool is out.
    toolIcon[tool]->setScale(0.0f);
}

// --- returning -------------------------------------------------------------------------

void Phase5::toolEnd(int tool, bool finish) {
    if (tool >= 1 && tool <= kToolCount && toolSprite[tool]) EyeOpen();
    toolEnd(tool, finish, 0.0f);
}

void Phase5::toolEnd(int tool, bool finish, float delay) {
    if (tool >= 1 && tool <= kToolCount && toolSprite[tool]) {
        Sprite* icon = toolIcon[tool];
        toolSprite[tool]->runAction(tide::Sequence::create(tide::DelayTime::create(delay),
                                                           tide::MoveTo::create(kHomeSeconds, icon->getPosition()),
                                                           tide::Place::create(kParked)));
        icon->runAction(
            tide::Sequence::create(tide::DelayTime::create(delay + kHomeSeconds), tide::ScaleTo::create(0.0f, 1.0f)));
        toolSprite[kLeftCucumber]->setOpacity(255);
        toolSprite[kRightCucumber]->setOpacity(255);
    }
    if (!finish) return;
    for (tide::Node* effect : std::initializer_list<tide::Node*>{smallTipMarker, tipMarker, eraserDot, showerParticle,
                                                                 showerHitBox, steamParticle, glowParticle, shinerParticle}) {
        park(effect);
    }
    tide::audio().stopEffect(toolSoundId);
    currentTool = 0;
}

// --- resets ----------------------------------------------------------------------------

void Phase5::reset() {
    if (faceSnapshot->getTag() != kSnapshotEmpty) return;
    maskComplete = 0;
    dotCounter = 0;
    for (int i = 1; i <= kCheckPointCount; ++i) checkPoint[i]->setTag(kCheckPointOpen);
    for (Sprite* overlay : {maskOverlay, dotMaskOverlay, sprayOverlay}) {
        overlay->setTag(kOverlayNone);
        overlay->setOpacity(255);
    }
    takeSnapshot();
}

// The face as it is now, over the mask: the brush erases this picture to show the mask. The
// background and the body layer are drawn in the spa layer's own space, which is the
// snapshot's, so the picture lines up whatever the layer's or the scene's scale.
void Phase5::takeSnapshot() {
    faceSnapshot->setTag(kSnapshotHeld);
    faceSnapshot->setVisible(true);
    faceSnapshot->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    background->visit();
    bodyLayer->visit();
    faceSnapshot->end();
}

// An empty snapshot shows nothing, so it is not drawn at all: a window of transparent pixels
// over the face costs a whole screen of blending every frame.
void Phase5::clear() {
    unscheduleUpdate();
    faceSnapshot->clear(0.0f, 0.0f, 0.0f, 0.0f);
    faceSnapshot->setTag(kSnapshotEmpty);
    faceSnapshot->setVisible(false);
}

void Phase5::resetAllInNextPrev() {
    scheduleBlinking();
    maskComplete = 0;
    clear();
    dryAllDrops();
    for (Sprite* overlay : {maskOverlay, dotMaskOverlay, sprayOverlay}) {
        overlay->setTag(kOverlayNone);
        overlay->setOpacity(0);
        overlay->setVisible(false);
    }
    lockTowels();
    dotCounter = 0;
    for (int i = 1; i <= kCheckPointCount; ++i) checkPoint[i]->setTag(kCheckPointOpen);
    for (Sprite* eye : {eyeballLeft, eyeballRight, eyelashLeft, eyelashRight}) eye->setTag(kEyeFree);
    for (int laid : {kLeftCucumber, kRightCucumber, kLeftEyeCream, kRightEyeCream, kNoseStrip}) park(toolSprite[laid]);
    for (int tagged : {kLeftCucumber, kRightCucumber, kNoseStrip}) toolSprite[tagged]->setTag(0);
    roundHint[7]->HideHint();
}

void Phase5::dryAllDrops() {
    for (int i = 1; i <= kWaterDropCount; ++i) {
        waterDrop[i]->setTag(kDropDry);
        waterDrop[i]->setOpacity(0);
        waterDrop[i]->setVisible(false);
    }
}

void Phase5::setTowelLock(int towel, bool locked) { toolIcon[towel]->setOpacity(locked ? kIconLocked : kIconActive); }

void Phase5::lockTowels() {
    setTowelLock(kTowel, true);
    setTowelLock(kDotMaskTowel, true);
}

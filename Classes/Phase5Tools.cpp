// The spa's bottom panel: paging it, picking a tool from it, sending tools home, and the
// resets the tools share.
#include <initializer_list>
#include <utility>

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

// Where the eye creams go, under her eyes.
constexpr Vec2 kLeftUnderEye{251.0f, 543.0f};
constexpr Vec2 kRightUnderEye{498.0f, 543.0f};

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
    return tool(number).iconStart != Icon::Decoration && !progress.locked[number] &&
           toolIcon[number]->getBoundingBox().containsPoint(point);
}

namespace {

// The tools in the order they are tried, and what happens as each is taken up, after its loop
// sound and its pick sound start: the hints rung around where it goes, then what it starts.
// A pick that must not fall through to the tools after it, nor free the nose strip, is the
// last of its touch.
struct ToolPick {
    int tool;
    bool tapSound;
    const char* loopSound;  // heard while it works, or nullptr
    const char* pickSound;  // heard as it comes off the panel, or nullptr
    PickHint hint;
    PickStart start;
    bool last;
};

constexpr ToolPick kToolPicks[] = {
    {kMaskBrush, true, nullptr, nullptr, PickHint::None, PickStart::Mask, false},
    {kShower, true, "Shower.mp3", nullptr, PickHint::None, PickStart::Spray, false},
    {kTowel, true, nullptr, nullptr, PickHint::None, PickStart::Nothing, false},
    {kDotMaskBrush, true, nullptr, nullptr, PickHint::None, PickStart::Mask, false},
    {kDotMaskShower, true, "Shower.mp3", nullptr, PickHint::None, PickStart::Spray, false},
    {kDotMaskTowel, true, nullptr, nullptr, PickHint::None, PickStart::Nothing, false},
    {kLeftCucumber, false, nullptr, "Cucumber pick out.mp3", PickHint::Eyes, PickStart::Nothing, true},
    {kRightCucumber, false, nullptr, "Cucumber pick out.mp3", PickHint::Eyes, PickStart::Nothing, true},
    {kRinseShower, true, "Shower.mp3", nullptr, PickHint::None, PickStart::Spray, false},
    {kPimpleRemover, true, nullptr, nullptr, PickHint::Pimples, PickStart::Nothing, false},
    {kCotton, true, nullptr, nullptr, PickHint::PimpleMarks, PickStart::Nothing, false},
    {kLeftEyeCream, true, nullptr, nullptr, PickHint::LeftUnderEye, PickStart::Nothing, true},
    {kRightEyeCream, true, nullptr, nullptr, PickHint::RightUnderEye, PickStart::Nothing, true},
    {kTweezers, true, nullptr, nullptr, PickHint::None, PickStart::ClosedEyes, false},
    {kSteamer, true, "steam machine.mp3", nullptr, PickHint::None, PickStart::Nothing, false},
    {kNoseStrip, true, nullptr, nullptr, PickHint::NoseDirt, PickStart::Nothing, false},
    {kSpray, true, nullptr, nullptr, PickHint::None, PickStart::FreshSnapshot, false},
    {kGlowSponge, true, "glow bottle.mp3", nullptr, PickHint::None, PickStart::FreshFace, false},
    {kShineSponge, true, "Shiner bottle.mp3", nullptr, PickHint::None, PickStart::FreshFace, false},
};

}  // namespace

void Phase5::pickTool(Vec2 point) {
    for (const ToolPick& pick : kToolPicks) {
        if (!iconHit(pick.tool, point)) continue;
        if (pick.loopSound) startToolLoop(pick.loopSound);
        if (pick.pickSound) tide::audio().playEffect(pick.pickSound);
        toolBegan(pick.tool, pick.tapSound);
        ringHint(pick.hint);
        startPicked(pick.tool, pick.start);
        if (pick.last) return;
    }
    peelNoseStrip(point);
}

void Phase5::ringHint(PickHint hint) {
    switch (hint) {
        case PickHint::None: return;
        case PickHint::Eyes:
            roundHint[1]->RoundHint(eyeballLeft->getPosition(), kHintDelay);
            roundHint[2]->RoundHint(eyeballRight->getPosition(), kHintDelay);
            return;
        case PickHint::Pimples: return ringTargets(pimple);
        case PickHint::PimpleMarks: return ringTargets(pimpleDot);
        case PickHint::LeftUnderEye: return roundHint[1]->RoundHint(kLeftUnderEye, kHintDelay);
        case PickHint::RightUnderEye: return roundHint[2]->RoundHint(kRightUnderEye, kHintDelay);
        case PickHint::NoseDirt:
            if (!progress.blackheadsGone) roundHint[7]->RoundHint(noseDirt->getPosition(), kHintDelay);
            return;
    }
}

void Phase5::startPicked(int tool, PickStart start) {
    switch (start) {
        case PickStart::Nothing: return;
        case PickStart::Mask: return startMask(tool);
        case PickStart::Spray:
            showerParticle->setPosition(touchPoint + kShowerSprayOffset);
            showerHitBox->setPosition(touchPoint + kShowerHitBoxOffset);
            return;
        case PickStart::ClosedEyes: return EyeClose();
        case PickStart::FreshSnapshot: return reset();
        case PickStart::FreshFace: return resetAllInNextPrev();
    }
}

// A fresh start of a mask: the face dry, the towel locked until the next shower, the mask
// shown under a new snapshot of the face.
void Phase5::startMask(int brush) {
    dryAllDrops();
    setToolLock(brush == kMaskBrush ? kTowel : kDotMaskTowel, true);
    lastTip = touchPoint + brushTipOffset(brush);
    (brush == kMaskBrush ? maskOverlay : dotMaskOverlay)->setVisible(true);
    reset();
}

void Phase5::ringTargets(const std::array<Sprite*, kPimpleCount + 1>& targets) {
    for (int i = 1; i <= kPimpleCount; ++i) roundHint[i]->RoundHint(targets[i]->getPosition(), kHintDelay);
}

void Phase5::startToolLoop(const char* sound) { toolSoundId = tide::audio().playEffect(sound, true); }

// The strip laid on the nose comes off with a tap, taking the blackheads with it.
void Phase5::peelNoseStrip(Vec2 point) {
    Sprite* strip = toolSprite[kNoseStrip];
    if (!progress.laid[kNoseStrip] || !strip->getBoundingBox().containsPoint(point)) return;
    tide::audio().playEffect("tape release.mp3");
    progress.laid[kNoseStrip] = false;
    roundHint[7]->HideHint();
    celebration->ResetParticle(false, noseDirt->getPosition(), 0.1f);
    RandomVocal();
    toolEnd(kNoseStrip, true, 0.2f);
    if (!noseStripDone) {
        progress.blackheadsGone = true;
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
    if (progress.snapshotHeld) return;
    maskComplete = 0;
    dotCounter = 0;
    progress.pointCovered.fill(false);
    resetMasks(255);
    takeSnapshot();
}

// The face as it is now, over the mask: the brush erases this picture to show the mask. The
// background and the body layer are drawn in the spa layer's own space, which is the
// snapshot's, so the picture lines up whatever the layer's or the scene's scale.
void Phase5::takeSnapshot() {
    progress.snapshotHeld = true;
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
    progress.snapshotHeld = false;
    faceSnapshot->setVisible(false);
}

void Phase5::resetAllInNextPrev() {
    scheduleBlinking();
    maskComplete = 0;
    clear();
    dryAllDrops();
    resetMasks(0);
    for (Sprite* overlay : {maskOverlay, dotMaskOverlay, sprayOverlay}) overlay->setVisible(false);
    lockTowels();
    dotCounter = 0;
    progress.pointCovered.fill(false);
    progress.leftEyeCovered = progress.rightEyeCovered = false;
    progress.leftLashCovered = progress.rightLashCovered = false;
    for (int laid : {kLeftCucumber, kRightCucumber, kLeftEyeCream, kRightEyeCream, kNoseStrip}) park(toolSprite[laid]);
    progress.laid.fill(false);
    roundHint[7]->HideHint();
}

// Each mask back to nothing to wash off, with `left` of it on her face, as its overlay shows.
void Phase5::resetMasks(uint8_t left) {
    const std::pair<Progress::Mask&, Sprite*> masks[] = {
        {progress.mask, maskOverlay}, {progress.dotMask, dotMaskOverlay}, {progress.spray, sprayOverlay}};
    for (const auto& [mask, overlay] : masks) {
        mask.washable = false;
        mask.left = left;
        overlay->setOpacity(left);
    }
}

void Phase5::dryAllDrops() {
    progress.drop.fill(Drop::Dry);
    for (int i = 1; i <= kWaterDropCount; ++i) {
        waterDrop[i]->setOpacity(0);
        waterDrop[i]->setVisible(false);
    }
}

void Phase5::setToolLock(int number, bool locked) {
    progress.locked[number] = locked;
    showIcon(number);
}

// A locked icon is dimmed; a decoration's opacity is a shade off full.
void Phase5::showIcon(int number) {
    const bool decoration = tool(number).iconStart == Icon::Decoration;
    toolIcon[number]->setOpacity(decoration ? kIconDecoration : progress.locked[number] ? kIconLocked : kIconActive);
}

void Phase5::lockTowels() {
    setToolLock(kTowel, true);
    setToolLock(kDotMaskTowel, true);
}

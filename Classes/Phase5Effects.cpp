// What each spa tool does while the child drags it, and the washing of a mask, frame by frame.
#include <algorithm>

#include "CCImageChange.h"
#include "HintAnimation.h"
#include "NodeBuilders.h"
#include "ParticleSetup.h"
#include "Phase5.h"
#include "Phase5EraserStroke.h"
#include "Phase5Layout.h"
#include "ScreenMetrics.h"
#include "action/appearance_actions.h"
#include "action/composite_actions.h"
#include "action/motion_actions.h"
#include "base/random.h"
#include "platform/services.h"
#include "render/particle_system.h"
#include "render/render_texture.h"
#include "scene/sprite.h"

using namespace phase5;
using tide::Rect;
using tide::Sprite;
using tide::Vec2;

namespace {

constexpr float kLaySeconds = 0.2f;
constexpr float kTimedToolSeconds = 2.0f;
constexpr int kWashStep = 3;  // opacity a frame: 85 frames from 255

bool touches(const tide::Node* a, const tide::Node* b) { return a->getBoundingBox().intersectsRect(b->getBoundingBox()); }

bool touches(const tide::Node* node, const Rect& area) { return node->getBoundingBox().intersectsRect(area); }

Rect designRect(float x, float y, float width, float height) {
    return {x * PX(), y * PY(), width * PX(), height * PY()};
}

// The forehead, where a shower wets the face, and the face, where it washes a mask off.
Rect wettingArea() { return designRect(270.0f, 735.0f, 200.0f, 200.0f); }
Rect washingArea() { return designRect(195.0f, 560.0f, 300.0f, 300.0f); }

// Whether every element of a set counted from 1 is `value`.
template <typename T, std::size_t N>
bool allAre(const std::array<T, N>& set, T value) {
    return std::all_of(set.begin() + 1, set.end(), [value](T each) { return each == value; });
}

// The steamer and the sponges: the particle that follows each, how far above the finger,
// and the completion that two seconds on the face bring (its name is its scheduler key).
struct TimedTool {
    int tool;
    tide::ParticleSystemQuad* Phase5::*particle;
    float rise;
    const char* completion;
    void (Phase5::*complete)();
};

const std::array<TimedTool, 3> kTimedTools{{
    {kSteamer, &Phase5::steamParticle, 246.0f, "steamComplition", &Phase5::steamComplition},
    {kGlowSponge, &Phase5::glowParticle, 31.0f, "powerComplition1", &Phase5::powerComplition1},
    {kShineSponge, &Phase5::shinerParticle, 65.0f, "powerComplition2", &Phase5::powerComplition2},
}};

const TimedTool& timedTool(int tool) {
    for (const TimedTool& timed : kTimedTools) {
        if (timed.tool == tool) return timed;
    }
    return kTimedTools[0];
}

}  // namespace

void Phase5::ccTouchesMoved(Vec2 point) {
    touchPoint = point;
    if (currentTool != 0) {
        // The strip hangs above the finger, so the child sees where it will go.
        toolSprite[currentTool]->setPosition(currentTool == kNoseStrip ? point + Vec2{0.0f, 60.0f} : point);
    }
    playGuidingCue();
    applyTool();
}

// The first shower and the first towel of page 1 say what they are for.
void Phase5::playGuidingCue() {
    if (currentTool == kShower && !showerCuePlayed) {
        showerCuePlayed = true;
        vocalIndex = 3;
        PlayVocal();
    } else if (currentTool == kTowel && !towelCuePlayed) {
        towelCuePlayed = true;
        vocalIndex = 4;
        PlayVocal();
    }
}

void Phase5::applyTool() {
    switch (currentTool) {
        case kMaskBrush:
        case kDotMaskBrush: return paintMask(currentTool);
        case kShower:
        case kDotMaskShower: return wetFace(currentTool);
        case kTowel:
        case kDotMaskTowel: return dryFace(currentTool);
        case kLeftCucumber:
        case kRightCucumber: return layCucumber(currentTool);
        case kRinseShower: return rinseCucumbers();
        case kPimpleRemover:
        case kCotton: return removeBlemishes(currentTool);
        case kLeftEyeCream:
        case kRightEyeCream: return applyEyeCream(currentTool);
        case kTweezers: return pluckBrowHairs();
        case kSteamer:
        case kGlowSponge:
        case kShineSponge: return runTimedTool(currentTool);
        case kNoseStrip: return layNoseStrip();
        case kSpray: return spray();
        default: return;
    }
}

// --- masks -----------------------------------------------------------------------------

void Phase5::paintMask(int brush) {
    const bool dotMask = brush == kDotMaskBrush;
    if (touches(maskOverlay, tipMarker) && !toolSoundBusy) {
        startToolSound("Mask Spread.mp3", 1.02f);
        if (dotMask) EyeClose();
    }
    if (!dotMask) EyeClose();
    tip = touchPoint + brushTipOffset(brush);
    tipMarker->setPosition(tip);
    eraseAlongStroke(brush);
    if (coverCheckPoints()) (dotMask ? progress.dotMask : progress.mask).washable = true;
    if (dotCounter == kCheckPointCount) completeMask(brush);
}

// The snapshot is erased with the dot at every unit of the way from the last tip; a stroke
// of a unit or less waits until the tip has moved further.
void Phase5::eraseAlongStroke(int brush) {
    if (lastTip.distance(tip) <= 1.0f) return;
    const Vec2 offset = brush == kMaskBrush ? Vec2{20.0f * PX(), -20.0f * PY()} : Vec2{};
    EraserStroke stroke(*eraserDot);
    stroke.stampSegment(lastTip, tip, offset, [] { return static_cast<float>(tide::randomNonNegative() % 360); });
    stroke.eraseFrom(*faceSnapshot);
    lastTip = tip;
}

// Check points under the tip count once each; whether any did, for a mask can be washed off
// from the first one on.
bool Phase5::coverCheckPoints() {
    bool covered = false;
    for (int i = 1; i <= kCheckPointCount; ++i) {
        if (progress.pointCovered[i] || !touches(checkPoint[i], tipMarker)) continue;
        progress.pointCovered[i] = true;
        ++dotCounter;
        covered = true;
    }
    return covered;
}

void Phase5::completeMask(int brush) {
    maskComplete = 1;
    toolEnd(currentTool, true);
    // The whole mask shows once the snapshot is gone.
    clear();
    if (brush == kMaskBrush) {
        if (maskBrushDone) return;
        maskBrushDone = true;
        celebrateAt(maskOverlay->getPosition());
        EyeOpen();
        if (maskCuePlayed) return;
        maskCuePlayed = true;
        playVocalAfter(2, 1.0f);
    } else {
        if (dotBrushDone) return;
        dotBrushDone = true;
        celebrateAt(dotMaskOverlay->getPosition());
        EyeOpen();
        RandomVocal();
    }
}

// --- showers and towels ----------------------------------------------------------------

void Phase5::wetFace(int shower) {
    showerParticle->setPosition(touchPoint + kShowerSprayOffset);
    showerHitBox->setPosition(touchPoint + kWettingHitBoxOffset);
    if (!touches(showerHitBox, wettingArea())) return;
    EyeClose();
    for (int i = 1; i <= kWaterDropCount; ++i) {
        Sprite* drop = waterDrop[i];
        if (progress.drop[i] != Drop::Dry) continue;
        progress.drop[i] = Drop::Wet;
        drop->setVisible(true);
        drop->runAction(tide::FadeIn::create(1.0f));
    }
    // Without a whole mask to wash off, a face under the shower is ready for the towel.
    if (maskComplete == 0) setToolLock(shower == kShower ? kTowel : kDotMaskTowel, false);
}

void Phase5::update(float) {
    if (currentTool == kShower) {
        washMask(kShower, maskOverlay, progress.mask, faceDirt, page1Washed, "FEELING FRESH .mp3");
    }
    if (currentTool == kDotMaskShower) {
        washMask(kDotMaskShower, dotMaskOverlay, progress.dotMask, faceDots, page2Washed, "FEELING COOL .mp3");
    }
}

// A mask fades under the shower held over the face; a whole mask takes the dirt or the spots
// with it when it is gone.
void Phase5::washMask(int shower, Sprite* overlay, Progress::Mask& mask, Sprite* problem, bool& washed,
                      const char* line) {
    if (!mask.washable || !touches(showerHitBox, washingArea())) return;
    if (mask.left > 0) {
        mask.left = static_cast<uint8_t>(std::max(0, mask.left - kWashStep));
        overlay->setOpacity(mask.left);
        // What the snapshot shows is out of date: the next brush takes a new one.
        progress.snapshotHeld = false;
    }
    if (mask.left > 0) return;
    if (maskComplete == 1) {
        maskComplete = 0;
        mask.problemGone = true;
        problem->setVisible(false);
        if (!washed) {
            washed = true;
            celebrateAt(overlay->getPosition());
            EyeOpen();
            playVoice(line);
        }
    }
    mask.washable = false;
    overlay->setVisible(false);
    setToolLock(shower == kShower ? kTowel : kDotMaskTowel, false);
    toolEnd(shower, true);
}

// The towel's cloth is a little above the finger: a small square where it rubs and a taller
// strip where it wipes (the page-2 towel the other way round).
void Phase5::dryFace(int towel) {
    const Vec2 cloth{touchPoint.x, touchPoint.y + 50.0f * PY()};
    const Rect small(cloth, tide::Size(35.0f * PX(), 35.0f * PY()));
    const Rect large(cloth, tide::Size(50.0f * PX(), 100.0f * PY()));
    const bool firstPage = towel == kTowel;
    if (touches(maskOverlay, firstPage ? small : large) && !toolSoundBusy) {
        EyeClose();
        startToolSound("towel RUB.mp3", 0.7f);
    }
    const Rect& wiping = firstPage ? large : small;
    for (int i = 1; i <= kWaterDropCount; ++i) {
        Sprite* drop = waterDrop[i];
        if (progress.drop[i] != Drop::Wet || !touches(drop, wiping)) continue;
        progress.drop[i] = Drop::Wiped;
        drop->setOpacity(0);
        drop->setVisible(false);
    }
    if (!allAre(progress.drop, Drop::Wiped)) return;
    progress.drop.fill(Drop::Dry);
    (firstPage ? page1Dried : page2Dried) = true;
    celebrateAt((firstPage ? maskOverlay : dotMaskOverlay)->getPosition());
    EyeOpen();
    RandomVocal();
    toolEnd(currentTool, true);
    setToolLock(towel, true);
}

// --- cucumbers -------------------------------------------------------------------------

// Either cucumber fits either eye; the first free eye it touches takes it and ends the drag.
void Phase5::layCucumber(int cucumber) {
    Sprite* slice = toolSprite[cucumber];
    struct Eye {
        Sprite* eyeball;
        bool& covered;
        HintAnimation* hint;
        Vec2 spot;
    };
    for (const Eye& eye : {Eye{eyeballLeft, progress.leftEyeCovered, roundHint[1], {286.0f, 522.0f}},
                           Eye{eyeballRight, progress.rightEyeCovered, roundHint[2], {474.0f, 522.0f}}}) {
        if (!touches(slice, eye.eyeball) || eye.covered) continue;
        tide::audio().playEffect("Cucumber put.mp3");
        eye.hint->HideRoundHint();
        eye.covered = true;
        slice->runAction(tide::MoveTo::create(kLaySeconds, eye.spot));
        progress.laid[cucumber] = true;
        currentTool = 0;
        EyeClose();
        return;
    }
}

// The page-3 shower on a covered eye rinses both cucumbers away.
void Phase5::rinseCucumbers() {
    showerParticle->setPosition(touchPoint + kShowerSprayOffset);
    showerHitBox->setPosition(touchPoint + kShowerHitBoxOffset);
    const bool cucumberLaid = progress.laid[kLeftCucumber] || progress.laid[kRightCucumber];
    auto coveredEyeUnderShower = [this](bool covered, const Sprite* eyeball) {
        return covered && touches(showerHitBox, eyeball);
    };
    if (!cucumberLaid || !(coveredEyeUnderShower(progress.leftEyeCovered, eyeballLeft) ||
                           coveredEyeUnderShower(progress.rightEyeCovered, eyeballRight))) {
        return;
    }
    sendCucumberHome(kLeftCucumber, progress.leftEyeCovered);
    sendCucumberHome(kRightCucumber, progress.rightEyeCovered);
    EyeOpen();
    if (cucumbersDone) return;
    cucumbersDone = true;
    celebrateAt(faceSprite->getPosition());
    RandomVocal();
}

void Phase5::sendCucumberHome(int cucumber, bool& eyeCovered) {
    toolEnd(cucumber, false);
    progress.laid[cucumber] = false;
    eyeCovered = false;
    toolSprite[cucumber]->runAction(tide::FadeTo::create(0.1f, 0));
}

// --- page 4 ----------------------------------------------------------------------------

// The pimple remover takes the pimples and the cotton their marks, each at the small probe
// just beyond the tool's tip.
void Phase5::removeBlemishes(int tool) {
    const bool cotton = tool == kCotton;
    smallTipMarker->setPosition(touchPoint + (cotton ? Vec2{-20.0f, 188.0f} : Vec2{-35.0f, 195.0f}));
    std::array<Sprite*, kPimpleCount + 1>& items = cotton ? pimpleDot : pimple;
    std::array<bool, kPimpleCount + 1>& gone = cotton ? progress.markGone : progress.pimpleGone;
    for (int i = 1; i <= kPimpleCount; ++i) {
        Sprite* item = items[i];
        if (gone[i] || !touches(item, smallTipMarker)) continue;
        tide::audio().playEffect(cotton ? "Cotton Swab.mp3" : "pimple remove.mp3");
        roundHint[i]->HideRoundHint();
        gone[i] = true;
        AddParticle(this, "EatingView_OrangeFruit.plist", item->getPosition(), false, false, 100);
        item->setPosition(kParked);
    }
    bool& done = cotton ? progress.marksDone : progress.pimplesDone;
    if (done || !allAre(gone, true)) return;
    done = true;
    if (!cotton) setToolLock(kCotton, false);
    toolEnd(tool, true);
    celebrateAt(maskOverlay->getPosition());
    RandomVocal();
}

// A patch goes under its own eye; with both on, they come off after a while and take the
// dark circles with them.
void Phase5::applyEyeCream(int cream) {
    const bool left = cream == kLeftEyeCream;
    Sprite* patch = toolSprite[cream];
    Sprite* lash = left ? eyelashLeft : eyelashRight;
    bool& covered = left ? progress.leftLashCovered : progress.rightLashCovered;
    if (!touches(patch, lash) || covered) return;
    roundHint[left ? 1 : 2]->HideRoundHint();
    covered = true;
    patch->setRotation(left ? -3.0f : 3.0f);
    patch->runAction(tide::MoveTo::create(kLaySeconds, left ? Vec2{285.0f, 525.0f} : Vec2{473.0f, 524.0f}));
    currentTool = 0;
    tide::audio().playEffect("tape apply.mp3");
    if (!progress.leftLashCovered || !progress.rightLashCovered) return;
    progress.leftLashCovered = progress.rightLashCovered = false;
    toolEnd(kLeftEyeCream, true, 1.5f);
    toolEnd(kRightEyeCream, true, 1.5f);
    if (creamsDone) return;
    creamsDone = true;
    darkCircles->runAction(tide::Sequence::create(tide::DelayTime::create(1.5f), tide::FadeOut::create(0.2f)));
    celebration->ResetParticle(false, darkCircles->getPosition(), 0.7f);
    RandomVocal();
}

// --- page 5 ----------------------------------------------------------------------------

void Phase5::pluckBrowHairs() {
    Sprite* tweezers = toolSprite[kTweezers];
    tipMarker->setPosition(touchPoint + Vec2{120.0f, 80.0f});
    EyeClose();
    for (int i = 1; i <= kBrowHairCount; ++i) {
        Sprite* hair = browHair[i];
        if (progress.browHairGone[i] || !touches(hair, tipMarker)) continue;
        if (tweezers->getNumberOfRunningActions() == 0) {
            tide::audio().playEffect("tweezer.mp3");
            tweezers->runAction(tide::Sequence::create(CCImageChange::create("Phase5_eye_brow_animation_2.png", 0.1f),
                                                       CCImageChange::create("Phase5_eye_brow_animation_1.png", 0.1f)));
        }
        roundHint[i]->HideRoundHint();
        progress.browHairGone[i] = true;
        hair->runAction(tide::Sequence::create(
            tide::Spawn::create(tide::JumpBy::create(0.5f, Vec2{}, 70.0f, 1), tide::RotateBy::create(0.5f, 360.0f)),
            tide::MoveBy::create(1.0f, Vec2{0.0f, -2000.0f})));
    }
    if (progress.browHairsDone || !allAre(progress.browHairGone, true)) return;
    progress.browHairsDone = true;
    toolEnd(kTweezers, true);
    EyeOpen();
    celebrateAt(maskOverlay->getPosition());
    RandomVocal();
}

// The steamer and the sponges work by staying on the face: two seconds without leaving it.
// The mask overlay stands for the face here, shown or not.
void Phase5::runTimedTool(int tool) {
    const TimedTool& timed = timedTool(tool);
    (this->*timed.particle)->setPosition(touchPoint + Vec2{0.0f, timed.rise});
    if (!touches(toolSprite[tool], maskOverlay)) {
        unschedule(timed.completion);
        return;
    }
    EyeClose();
    if (isScheduled(timed.completion)) return;
    scheduleOnce([this, &timed](float) { (this->*timed.complete)(); }, kTimedToolSeconds, timed.completion);
}

void Phase5::cancelTimedTools() {
    for (const TimedTool& timed : kTimedTools) unschedule(timed.completion);
}

void Phase5::steamComplition() { finishTimedTool(kSteamer, steamDone); }
void Phase5::powerComplition1() { finishTimedTool(kGlowSponge, glowDone); }
void Phase5::powerComplition2() { finishTimedTool(kShineSponge, shineDone); }

void Phase5::finishTimedTool(int tool, bool& done) {
    toolEnd(tool, true);
    if (done) return;
    done = true;
    EyeOpen();
    celebrateAt(designPoint(384.0f, 512.0f));
    RandomVocal();
}

// The strip sticks to the blackheads and waits there for a tap.
void Phase5::layNoseStrip() {
    Sprite* strip = toolSprite[kNoseStrip];
    if (progress.blackheadsGone || !touches(strip, noseDirt)) return;
    const Vec2 nose = noseDirt->getPosition();
    strip->runAction(tide::MoveTo::create(kLaySeconds, Vec2{nose.x, nose.y - 35.0f * PY()}));
    progress.laid[kNoseStrip] = true;
    currentTool = 0;
    roundHint[7]->HideRoundHint();
    roundHint[7]->BlinkHint(Vec2{nose.x + 10.0f * PX(), nose.y - 50.0f * PX()}, 0.1f);
    reorderChild(roundHint[7], 30);
}

// --- page 6 ----------------------------------------------------------------------------

void Phase5::spray() {
    if (touches(maskOverlay, tipMarker) && !toolSoundBusy) {
        EyeClose();
        startToolSound("spray.mp3", 0.31f);
    }
    tipMarker->setPosition(touchPoint + Vec2{35.0f * PX(), 172.0f * PY()});
    coverCheckPoints();
    // One move can cover two points at once, so the count may pass the mark rather than meet it.
    if (dotCounter < kSprayCheckPoints) return;
    toolEnd(kSpray, true);
    clear();
    progress.spray.washable = true;
    sprayDone = true;
    EyeOpen();
    celebrateAt(sprayOverlay->getPosition());
    RandomVocal();
}

// --- shared ----------------------------------------------------------------------------

void Phase5::celebrateAt(Vec2 position) { celebration->ResetParticle(false, position, 0.1f); }

// A tool's own sound, played once and cut off after `seconds`, before which it does not start
// again. By then the child may hold another tool, whose loop is left alone.
void Phase5::startToolSound(const char* sound, float seconds) {
    toolSoundBusy = true;
    timedSoundId = tide::audio().playEffect(sound);
    toolSoundId = timedSoundId;
    scheduleOnce([this](float) { startSound(); }, seconds, "startSound");
}

void Phase5::startSound() {
    toolSoundBusy = false;
    tide::audio().stopEffect(timedSoundId);
}

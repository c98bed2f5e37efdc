// How the salon follows the finger: a touch begins, each move of at least 10 points applies the
// active tool with its voice line and looping sound, and the touch ends either on a button, an
// icon or a bottle, or by putting the tool's effects away. A touch that dragged a tool never
// presses anything when it ends.
#include "GameGlobals.h"
#include "HairSalon.h"
#include "HairSalonParts.h"
#include "IrisTransition.h"
#include "LevelScreen.h"
#include "ScreenMetrics.h"
#include "SettingPanel.h"
#include "platform/services.h"
#include "render/particle_system.h"
#include "scene/sprite.h"

using namespace hair_salon;

namespace {

// Moves shorter than this are the finger resting, not a stroke.
constexpr float kMoveThreshold = 10.0f;
constexpr float kVoiceHush = 10.0f;
constexpr float kBlinkSeconds = 3.0f;
constexpr float kBackSeconds = 0.5f;
constexpr float kShampooBandLow = 370.0f;
constexpr float kShampooBandHigh = 900.0f;

bool pressed(const tide::Node* button, tide::Vec2 p) { return atRest(button) && button->getBoundingBox().containsPoint(p); }

}  // namespace

bool HairSalon::onTouchBegan(tide::Vec2 p) {
    if (isTouchLocked()) return false;
    touchStart = p;
    lastTouch = p;
    if (isMultiLanguagePopupOpen) return true;
    if (isDryerOn()) startBlowing();
    if (isCombOn()) hitProbe->setPosition(p);
    return true;
}

void HairSalon::onTouchMoved(tide::Vec2 p) {
    if (isMultiLanguagePopupOpen || p.distance(lastTouch) < kMoveThreshold) return;
    lastTouch = p;
    if (const Tool* tool = toolRow(activeTool)) applyTool(*tool, p);
    if (toolInUse) {
        settingHS->HideSettingPanel();
        hintEnabled = false;
        parkHint(255);
    }
}

void HairSalon::applyTool(const Tool& tool, tide::Vec2 p) {
    settingHS->HideSettingPanel();
    if (tool.prepare) (this->*tool.prepare)(p);
    (this->*tool.step)(p);
    if (tool.inHand) holdTool(tool.inHand, p);
    toolInUse = true;
    speakOnFirstUse(tool);
    if (tool.tool == HairTool::Shampoo) {
        keepShampooRubInBand(tool, p);
    } else if (loopSoundReady) {
        startLoopSound(tool.loopSound);
    }
}

// A tool's line is said the first time it is used in a visit. After that, and after most first
// lines, RandomAppriciation is held for 10 s.
void HairSalon::speakOnFirstUse(const Tool& tool) {
    auto hush = [this] {
        voiceThrottle = true;
        scheduleOnce([this](float) { RandomEnable(); }, kVoiceHush, kRandomEnableKey);
    };
    auto number = static_cast<std::size_t>(toolNumber(tool.tool));
    if (tool.voice && !voicePlayed[number]) {
        voicePlayed[number] = true;
        playVoice(tool.voice);
        if (tool.hushAfterVoice) hush();
    } else if (!voiceThrottle) {
        hush();
        RandomAppriciation();
    }
}

void HairSalon::RandomEnable() { voiceThrottle = false; }

void HairSalon::startLoopSound(const char* file) {
    loopSoundId = tide::audio().playEffect(file, true, 1.0f, 0.0f, 1.0f);
    loopSoundReady = false;
}

void HairSalon::stopLoopSound() { tide::audio().stopEffect(loopSoundId); }

// The rub is heard only while the shampoo is on her hair, and starts again when it comes back.
void HairSalon::keepShampooRubInBand(const Tool& shampoo, tide::Vec2 p) {
    if (p.y >= kShampooBandLow * PY() && p.y <= kShampooBandHigh * PY()) {
        if (loopSoundReady) startLoopSound(shampoo.loopSound);
    } else {
        loopSoundReady = true;
        stopLoopSound();
    }
}

// The tool at work follows the finger, dyed with the colour for the colour bottle, and its
// icon or bottle leaves the shelf meanwhile: the active one is the one that wobbles.
void HairSalon::holdTool(const char* image, tide::Vec2 p) {
    if (toolInHandImage_ != image) {
        toolInHand->setTexture(image);
        toolInHandImage_ = image;
    }
    toolInHand->setColor(isColorOn() ? dyeColour() : tide::Color3B::WHITE);
    toolInHand->setPosition(p);
    auto putDown = [](tide::Sprite* icon) {
        if (icon->isVisible() && icon->getNumberOfRunningActions() > 0) icon->setVisible(false);
    };
    for (tide::Sprite* icon : ToolIcon) {
        if (icon) putDown(icon);
    }
    for (int i = 1; i <= kBottleCount; ++i) {
        if (!ColorBottlePart2[i]->isVisible() || ColorBottlePart2[i]->getNumberOfRunningActions() == 0) continue;
        ColorBottlePart2[i]->setVisible(false);
        ColorBottlePart1[i]->setVisible(false);
    }
}

void HairSalon::prepareShampoo(tide::Vec2) {
    closeEyes();
    schedule([this](float) { closeEyes(); }, kEyesShutKey);
}

void HairSalon::prepareShower(tide::Vec2 p) {
    ToolIcon[toolNumber(HairTool::Shower)]->setVisible(false);
    showerInUse->setPosition(p);
}

void HairSalon::prepareDryer(tide::Vec2 p) {
    closeEyes();
    dryerParticle->setPosition(p);
    if (frontHairCount > 1) dryerParticle->setRotation(FrontHair[1]->getRotation());
}

void HairSalon::onTouchEnded(tide::Vec2 p) {
    unschedule(kEyesShutKey);
    openEyes();
    schedule([this](float) { EyeAnimation(); }, kBlinkSeconds, kBlinkKey);
    stopLoopSound();
    settingHS->ShowSettingPanel();
    loopSoundReady = false;
    if (isMultiLanguagePopupOpen) return;
    showPageTools();
    if (currentPage == kFirstPage) openEyes();
    stopAllStrandActions();
    if (!pressButtonAt(p)) putToolsAway();
}

void HairSalon::stopAllStrandActions() {
    for (const HairLayer& layer : {frontLayer(), backLayer()}) {
        for (tide::Sprite* strand : layer.strands) strand->stopAllActions();
    }
}

// The page buttons, then the icons, then the bottles; only a touch that applied no tool
// presses one, and a button still moving is not pressed.
bool HairSalon::pressButtonAt(tide::Vec2 p) {
    if (toolInUse) return false;
    if (pressed(nextButton, p) && currentPage <= kLastPage) {
        nextPage();
        return true;
    }
    if (pressed(prevButton, p) && currentPage > kFirstPage) {
        previousPage();
        return true;
    }
    for (std::size_t i = 1; i < ToolIcon.size(); ++i) {
        if (ToolIcon[i] && pressed(ToolIcon[i], p)) {
            chooseTool(static_cast<int>(i));
            return true;
        }
    }
    for (int i = 1; i <= kBottleCount; ++i) {
        if (pressed(ColorBottlePart2[i], p)) {
            chooseBottle(i);
            return true;
        }
    }
    return false;
}

void HairSalon::putToolsAway() {
    parkEffects();
    toolInUse = false;
    loopSoundReady = true;
    stopLoopSound();
    hitProbe->setScale(undistortedScale());
    hitProbe->setPosition(kOffScreen);
}

// Back to level selection, at any moment: a share is over (its picture written and handed to
// the host) before the key can come.
void HairSalon::onBackKey() {
    unscheduleAllCallbacks();
    TouchOff();
    stopAllActions();
    tide::audio().stopAllEffects();
    changeScene(LevelScreen::scene(), kBackSeconds);
}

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

// A tool as the finger applies it: its switch, what it does before its step and the step, its
// first-use voice line (with or without the 10-s hush that follows), its looping sound and the
// image of it in the hand (the shampoo, the towel and the shower have sprites of their own).
struct HairSalon::ToolRole {
    bool HairSalon::*isOn;
    void (HairSalon::*prepare)(tide::Vec2);
    void (HairSalon::*step)(tide::Vec2);
    const char* voice;
    bool hushAfterVoice;
    const char* loopSound;
    const char* inHand;
};

// In the order the switches are tested.
const std::array<HairSalon::ToolRole, 13>& HairSalon::toolRoles() {
    static const std::array<ToolRole, 13> roles{{
        {&HairSalon::isShampooOn, &HairSalon::prepareShampoo, &HairSalon::Shampoo_Method, "NICE SHAMPOO.mp3", true,
         "HV_shampoo rub.mp3", nullptr},
        {&HairSalon::isTowelOn, nullptr, &HairSalon::Towel_Method, "WIPE IT PROPERLY .mp3", true, "HV_towel.mp3",
         nullptr},
        {&HairSalon::isShowerOn, &HairSalon::prepareShower, &HairSalon::Shower_Method, "COOL SHOWER .mp3", true,
         "HV_shower.mp3", nullptr},
        {&HairSalon::isCombOn, nullptr, &HairSalon::CombMethod, "COMB IT PROPERLY .mp3", true, "HV_comb.mp3",
         "HV_Comb_In_Hand.png"},
        {&HairSalon::isDryerOn, &HairSalon::prepareDryer, &HairSalon::BlowerMethod, "WOW HAIR DRYER .mp3", true,
         "HV_blower.mp3", "HV_Dryer_In_Hand.png"},
        {&HairSalon::isScissorOn, nullptr, &HairSalon::SccisorMethod, "THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3", true,
         "HV_scissor cut.mp3", "HV_Scissor_In_Hand.png"},
        {&HairSalon::isTrimmerOn, nullptr, &HairSalon::TrimmerMethod, "TRIM IT CAREFULLY .mp3", true,
         "HV_hair trimmer.mp3", "HV_Trimmer_In_Hand.png"},
        {&HairSalon::isHairOilOn, nullptr, &HairSalon::HairOilMethod, "WOW MY HAIR LOOKS SO BEAUTIFUL .mp3", true,
         "HV_hair restoration.mp3", "HV_Hairoil_In_Hand.png"},
        {&HairSalon::isStraightenerOn, nullptr, &HairSalon::StraightMethod, "STRAIGHT HAIR LOOKS SO COOL .mp3", true,
         "HV_hair straightener.mp3", "HV_Straightner_In_Hand.png"},
        {&HairSalon::isCurlerOn, nullptr, &HairSalon::CurlMethod, "I LOVE CURLS .mp3", true,
         "HV_hair design machine sound.mp3", "HV_Curlytool_In_Hand.png"},
        {&HairSalon::isSoftCurlerOn, nullptr, &HairSalon::SoftCurlMethod, nullptr, false,
         "HV_hair design machine sound.mp3", "HV_SoftCurly_In_Hand.png"},
        {&HairSalon::isColorOn, nullptr, &HairSalon::ColorMethod, "NICE COLOR .mp3", false, "HV_spray.mp3",
         "HV_Color_Bottle_In_Hand.png"},
        {&HairSalon::isRazorOn, nullptr, &HairSalon::RazorMethod, "USE IT CAREFULLY .mp3", false, "HV_razer.mp3",
         "HV_Razor_In_Hand.png"},
    }};
    return roles;
}

bool HairSalon::onTouchBegan(tide::Vec2 p) {
    if (isTouchLocked()) return false;
    touchStart = p;
    lastTouch = p;
    if (isMultiLanguagePopupOpen) return true;
    if (isDryerOn) startBlowing();
    if (isCombOn) hitProbe->setPosition(p);
    return true;
}

void HairSalon::onTouchMoved(tide::Vec2 p) {
    if (isMultiLanguagePopupOpen || p.distance(lastTouch) < kMoveThreshold) return;
    lastTouch = p;
    const auto& roles = toolRoles();
    for (std::size_t role = 0; role < roles.size(); ++role) {
        if (this->*roles[role].isOn) {
            applyTool(role, p);
            break;
        }
    }
    if (toolInUse) {
        settingHS->HideSettingPanel();
        hintEnabled = false;
        parkHint(255);
    }
}

void HairSalon::applyTool(std::size_t role, tide::Vec2 p) {
    const ToolRole& tool = toolRoles()[role];
    settingHS->HideSettingPanel();
    if (tool.prepare) (this->*tool.prepare)(p);
    (this->*tool.step)(p);
    if (tool.inHand) holdTool(tool.inHand, p);
    toolInUse = true;
    speakOnFirstUse(role);
    if (tool.isOn == &HairSalon::isShampooOn) {
        keepShampooRubInBand(p);
    } else if (loopSoundReady) {
        startLoopSound(tool.loopSound);
    }
}

// A tool's line is said the first time it is used in a visit. After that, and after most first
// lines, RandomAppriciation is held for 10 s.
void HairSalon::speakOnFirstUse(std::size_t role) {
    const ToolRole& tool = toolRoles()[role];
    auto hush = [this] {
        voiceThrottle = true;
        scheduleOnce([this](float) { RandomEnable(); }, kVoiceHush, kRandomEnableKey);
    };
    if (tool.voice && !voicePlayed[role]) {
        voicePlayed[role] = true;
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
void HairSalon::keepShampooRubInBand(tide::Vec2 p) {
    if (p.y >= kShampooBandLow * PY() && p.y <= kShampooBandHigh * PY()) {
        if (loopSoundReady) startLoopSound(toolRoles().front().loopSound);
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
    toolInHand->setColor(isColorOn ? dyeColour() : tide::Color3B::WHITE);
    toolInHand->setPosition(p);
    auto putDown = [](tide::Sprite* icon) {
        if (icon->isVisible() && icon->getNumberOfRunningActions() > 0) icon->setVisible(false);
    };
    for (int i = 1; i <= kToolCount; ++i) putDown(ToolIcon[i]);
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
    ToolIcon[kShower]->setVisible(false);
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
    for (int i = 1; i <= kToolCount; ++i) {
        if (pressed(ToolIcon[i], p)) {
            chooseTool(i);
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

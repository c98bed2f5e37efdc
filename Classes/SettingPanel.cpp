#include "SettingPanel.h"

#include "CCActionEffects.h"
#include "GameGlobals.h"
#include "IrisTransition.h"
#include "LevelScenes.h"
#include "LevelScreen.h"
#include "PanelLevel.h"
#include "ScreenMetrics.h"
#include "SharedPicture.h"
#include "SoundSwitch.h"
#include "action/composite_actions.h"
#include "action/ease_actions.h"
#include "action/instant_actions.h"
#include "action/motion_actions.h"
#include "base/log.h"
#include "demoClass.h"
#include "platform/services.h"
#include "render/render_texture.h"
#include "scene/director.h"
#include "scene/menu.h"
#include "scene/menu_item.h"

namespace {

const char* const kTapSound = "Other button.mp3";
const char* const kMusicOnImage = "Setting_sound-on.png";
const char* const kMusicOffImage = "Setting_sound-off.png";
const char* const kVoicesOnImage = "Setting_sound-on_effects.png";
const char* const kVoicesOffImage = "Setting_sound-off_effects.png";
const char* const kSharedPicture = "Image_Save.png";

const char* const kEnablePanelKey = "EnabledPanel";
const char* const kKeyBackKey = "EnabledKeyBack";
const char* const kRedirectKey = "Redirect";

// Where the gear stands in the panel's menu, with the four sub-buttons folded under it.
constexpr float kGearX = 199.0f;
constexpr float kGearY = 711.0f;
constexpr float kPrevY = 611.0f;
constexpr float kNextLeftShift = 260.0f;
constexpr float kOutOfSight = 100000.0f;
constexpr float kMenuX = -150.0f;
constexpr float kMenuY = 5.0f;
constexpr float kPanelLift = 230.0f;
constexpr float kTallScreenPanelScaleX = 0.85f;

constexpr float kWobbleStep = 0.2f;  // five steps: the item is busy for 1.0 s
constexpr float kUnfoldFirst = 0.2f;
constexpr float kUnfoldStep = 0.2f;
constexpr float kButtonGap = 5.0f;
constexpr float kFoldSeconds = 1.0f;
constexpr float kSubButtonsWait = 1.0f;
constexpr float kKeyBackWait = 2.0f;
constexpr float kRedirectWait = 0.2f;
constexpr float kHomeSeconds = 1.0f;
constexpr float kLevelSeconds = 0.5f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 0.95f;
constexpr int kPulseTag = 5003;

void wobble(tide::Node* item) { CCActionEffects::CCEntryAction(item, kWobbleStep, 0.0f, ActionEffects::Wobble); }

void setImage(tide::MenuItemImage* item, const char* image) {
    item->setNormalImage(image);
    item->setSelectedImage(image);
}

}  // namespace

bool SettingPanel::init() {
    if (!ScreenLayer::init()) return false;
    isMultiLanguagePopupOpen = false;

    homeButton = addItem("Setting_menu.png", kHomeTag, kGearX, kGearY);
    musicItem = addItem(music == 1 ? kMusicOnImage : kMusicOffImage, kMusicTag, kGearX, kGearY);
    effectsItem = addItem(effects == 1 ? kVoicesOnImage : kVoicesOffImage, kEffectsTag, kGearX, kGearY);
    shareButton = addItem("Setting_share.png", kShareTag, kGearX, kGearY);
    gearButton = addItem("Setting_setting.png", kGearTag, kGearX, kGearY);
    nextButton = addItem("Setting_next.png", kNextTag, 1124.0f + 2.0f * static_cast<float>(I5_Width), kGearY);
    prevButton = addItem("Setting_prev.png", kPrevTag, kGearX, kPrevY);
    replayItem = addItem("rply.png", kReplayTag, 1024.0f + 2.0f * static_cast<float>(I5_Width), kGearY);
    replayItem->setScale(0.0f);

    panelMenu = tide::Menu::create(homeButton, musicItem, effectsItem, shareButton, gearButton, nextButton,
                                   prevButton, replayItem);
    panelMenu->setPosition(designPoint(kMenuX - static_cast<float>(I5_Width), kMenuY));
    addChild(panelMenu);

    DisabledPanel();
    subMenuOpen = 0;
    setPositionY(getPositionY() + kPanelLift * PY());
    placeArrows();
    if (isIphone5) setScaleX(kTallScreenPanelScaleX * PY());
    return true;
}

tide::MenuItemImage* SettingPanel::addItem(const char* image, int tag, float x, float y) {
    tide::MenuItemImage* item =
        tide::MenuItemImage::create(image, image, [this](tide::Ref* sender) { ActionOnSettingPanel(sender); });
    item->setTag(tag);
    item->setPosition(designPoint(x, y));
    item->setScale(undistortedScale());
    return item;
}

// Level 1 has no level before it and level 4 none after it: their arrow is put out of sight.
void SettingPanel::placeArrows() {
    nextButton->setPositionX(nextButton->getPositionX() - kNextLeftShift * PX());
    if (whichLevel == kDressupLevel) nextButton->setPosition(kOutOfSight, kOutOfSight);
    if (whichLevel == kHairSalonLevel) prevButton->setPosition(kOutOfSight, kOutOfSight);
}

void SettingPanel::onExit() {
    // A pending EnabledKeyBack goes with the panel (leaving the level cancels it too); without
    // this the back key of every later level would wait for a share that is long over.
    EnabledKeyBack();
    ScreenLayer::onExit();
}

PanelLevel* SettingPanel::level() const { return dynamic_cast<PanelLevel*>(getParent()); }

void SettingPanel::HideSettingPanel() {
    for (tide::MenuItem* item : {gearButton, homeButton, musicItem, effectsItem, shareButton, prevButton, nextButton,
                                 replayItem}) {
        item->setVisible(false);
    }
}

void SettingPanel::ShowSettingPanel() {
    for (tide::MenuItem* item : {gearButton, prevButton, nextButton, replayItem}) item->setVisible(true);
    if (subMenuOpen == 1) {
        for (tide::MenuItem* item : {homeButton, musicItem, effectsItem, shareButton}) item->setVisible(true);
    }
}

void SettingPanel::Open_Setting_Panel() {
    float s = undistortedScale();
    nextButton->stopActionByTag(kPulseTag);
    tide::Action* pulse = tide::RepeatForever::create(tide::Sequence::create(
        tide::ScaleTo::create(kPulseSeconds, kPulseScale * s), tide::ScaleTo::create(kPulseSeconds, s)));
    pulse->setTag(kPulseTag);
    nextButton->runAction(pulse);
}

void SettingPanel::EnabledPanel() {
    // While the level keeps the panel hidden (the gear with it), the buttons unfolded just
    // before wait to be shown with it.
    bool panelShown = gearButton->isVisible();
    for (tide::MenuItem* item : {homeButton, musicItem, effectsItem, shareButton}) {
        item->setEnabled(true);
        item->setVisible(panelShown);
    }
}

void SettingPanel::DisabledPanel() {
    for (tide::MenuItem* item : {homeButton, musicItem, effectsItem, shareButton}) {
        item->setEnabled(false);
        item->setVisible(false);
    }
}

void SettingPanel::EnabledKeyBack() {
    unschedule(kKeyBackKey);
    isTap_Share = 0;
}

void SettingPanel::Redirect() {
    if (tide::Scene* scene = levelScene(whichLevel)) changeScene(scene, kLevelSeconds);
}

// An item that is still unfolding, folding or wobbling makes the whole panel wait; the next
// arrow's invitation pulse does not.
bool SettingPanel::isBusy() const {
    for (const tide::MenuItem* item : {gearButton, homeButton, musicItem, effectsItem, shareButton, prevButton,
                                       replayItem}) {
        if (item->getNumberOfRunningActions() > 0) return true;
    }
    return false;
}

void SettingPanel::ActionOnSettingPanel(tide::Ref* sender) {
    auto* item = dynamic_cast<tide::MenuItem*>(sender);
    if (!item || isBusy()) return;
    switch (item->getTag()) {
        case kGearTag: return toggleGear();
        case kHomeTag: return goHome();
        case kMusicTag: return switchMusic();
        case kEffectsTag: return switchVoices();
        case kShareTag: return share();
        case kNextTag: return walkLevels(item, +1);
        case kPrevTag: return walkLevels(item, -1);
        default: return;
    }
}

void SettingPanel::playTapSound() {
    tide::AudioEngine& audio = tide::audio();
    audio.stopEffect(tapSoundId);
    tapSoundId = audio.playEffect(kTapSound);
}

void SettingPanel::resetGearGroupScales() {
    float s = undistortedScale();
    for (tide::MenuItem* item : {gearButton, homeButton, musicItem, effectsItem, shareButton}) item->setScale(s);
}

void SettingPanel::toggleGear() {
    wobble(gearButton);
    if (subMenuOpen == 1) {
        fold();
    } else {
        unfold();
    }
}

// The four buttons fan out to the right of the gear, 5 units apart, each a little later than
// the one before, and answer once the last has arrived.
void SettingPanel::unfold() {
    playTapSound();
    subMenuOpen = 1;
    DisabledPanel();
    scheduleOnce([this](float) { EnabledPanel(); }, kSubButtonsWait, kEnablePanelKey);
    tide::Vec2 gear = gearButton->getPosition();
    int i = 1;
    for (tide::MenuItem* item : {homeButton, musicItem, effectsItem, shareButton}) {
        float seconds = kUnfoldFirst + kUnfoldStep * static_cast<float>(i);
        item->stopAllActions();
        resetGearGroupScales();
        float width = item->getBoundingBox().size.width;
        tide::Vec2 target{gear.x + (width + kButtonGap) * static_cast<float>(i), gear.y};
        item->runAction(tide::Sequence::create(tide::Show::create(),
                                               tide::EaseBackOut::create(tide::MoveTo::create(seconds, target))));
        ++i;
    }
}

void SettingPanel::fold() {
    unschedule(kEnablePanelKey);
    playTapSound();
    subMenuOpen = 0;
    tide::Vec2 gear = gearButton->getPosition();
    for (tide::MenuItem* item : {homeButton, musicItem, effectsItem, shareButton}) {
        item->stopAllActions();
        resetGearGroupScales();
        item->setEnabled(false);
        item->runAction(tide::Sequence::create(tide::EaseBackIn::create(tide::MoveTo::create(kFoldSeconds, gear)),
                                               tide::Hide::create()));
    }
}

void SettingPanel::holdLevel() {
    unscheduleAllCallbacks();
    if (PanelLevel* owner = level()) {
        owner->unscheduleAllCallbacks();
        owner->stopAllActions();
        owner->TouchOff();
    }
}

void SettingPanel::goHome() {
    holdLevel();
    homeButton->stopAllActions();
    wobble(homeButton);
    for (tide::MenuItem* item : {homeButton, musicItem, effectsItem, shareButton}) item->setEnabled(false);
    tide::audio().stopAllEffects();
    playTapSound();
    changeScene(LevelScreen::scene(), kHomeSeconds);
}

void SettingPanel::switchMusic() {
    wobble(musicItem);
    playTapSound();
    bool on = flipSoundSwitch(music, &tide::AudioEngine::setBackgroundMusicVolume, 1.0f);
    setImage(musicItem, on ? kMusicOnImage : kMusicOffImage);
}

void SettingPanel::switchVoices() {
    wobble(effectsItem);
    playTapSound();
    bool on = flipSoundSwitch(effects, &tide::AudioEngine::setEffectsVolume, 1.0f);
    setImage(effectsItem, on ? kVoicesOnImage : kVoicesOffImage);
}

void SettingPanel::walkLevels(tide::MenuItem* arrow, int step) {
    holdLevel();
    panelMenu->setEnabled(false);
    wobble(arrow);
    tide::audio().stopAllEffects();
    playTapSound();
    whichLevel += step;
    scheduleOnce([this](float) { Redirect(); }, kRedirectWait, kRedirectKey);
}

// The level's look, without the panel's buttons and the level's own panels, goes into
// "Image_Save.png" in the writable folder; the host is asked to share it only once the file
// is completely written.
void SettingPanel::share() {
    isTap_Share = 1;
    scheduleOnce([this](float) { EnabledKeyBack(); }, kKeyBackWait, kKeyBackKey);
    wobble(shareButton);
    playTapSound();

    PanelLevel* owner = level();
    if (!owner) {
        tide::logMessage(tide::LogLevel::Warning, "game", "share: the settings panel is not on a level; nothing captured");
        return;
    }
    if (captureLevel(owner)) {
        demoClass::Open_Share_Sheet();
    } else {
        tide::logMessage(tide::LogLevel::Error, "game", "share: \"%s\" could not be written; nothing is shared",
                         kSharedPicture);
    }
}

bool SettingPanel::captureLevel(PanelLevel* owner) {
    tide::Director::getInstance()->getTextureCache().removeAllTextures();
    tide::RefPtr<tide::RenderTexture> picture = createSharedPicture();

    panelMenu->setVisible(false);
    hidePageArrows(owner);
    owner->showToolPanels(false);

    picture->begin();
    owner->visit();
    picture->end();
    bool saved = picture->saveToFile(kSharedPicture, tide::ImageFormat::PNG);

    panelMenu->setVisible(true);
    restorePageArrows(owner);
    owner->showToolPanels(true);
    return saved;
}

void SettingPanel::hidePageArrows(PanelLevel* owner) {
    if (std::optional<PanelLevel::ToolPageArrows> arrows = owner->toolPageArrows()) {
        for (tide::Node* arrow : {arrows->previous, arrows->next}) {
            if (arrow) arrow->setVisible(false);
        }
    }
}

void SettingPanel::restorePageArrows(PanelLevel* owner) {
    std::optional<PanelLevel::ToolPageArrows> arrows = owner->toolPageArrows();
    if (!arrows) return;
    if (arrows->previous) arrows->previous->setVisible(arrows->page != arrows->firstPage);
    if (arrows->next) arrows->next->setVisible(arrows->page != arrows->lastPage);
}

#include "SettingPanel.h"

#include "CCActionEffects.h"
#include "GameGlobals.h"
#include "IrisTransition.h"
#include "LevelScenes.h"
#include "LevelScreen.h"
#include "PanelLevel.h"
#include "ScreenClassification.h"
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
const char* const kSharedPicture = "Image_Save.png";

const char* const kEnablePanelKey = "EnabledPanel";
const char* const kKeyBackKey = "EnabledKeyBack";
const char* const kRedirectKey = "Redirect";

// Where the items stand in the panel's menu: the gear, with the four sub-buttons folded under
// it, the previous arrow below it, and the next arrow and the replay item out to the right,
// beyond the panel by two tall-screen offsets, before the next arrow is moved back in.
constexpr float kGearX = 199.0f;
constexpr float kGearY = 711.0f;
constexpr float kPrevY = 611.0f;
constexpr float kNextX = 1124.0f;
constexpr float kReplayX = 1024.0f;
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

// A sound switch among the items: the setting it flips, the channel it sets (back on at full
// volume) and its image while off.
struct SwitchItem {
    int* setting;
    ChannelVolume channel;
    const char* offImage;
};

struct PanelItem {
    tide::MenuItemImage* SettingPanel::*member;
    int tag;
    const char* image;  // a switch's while on
    float x, y;
    bool beyondPanel;  // out to the right: two tall-screen offsets further
    SwitchItem sound;
};

// In the order of the panel's menu, which keeps each group of them together: the four buttons
// the gear unfolds (home, music, voices, share, in the order they fan out), the gear, then the
// arrows and the replay item.
const PanelItem kItems[] = {
    {&SettingPanel::homeButton, SettingPanel::kHomeTag, "Setting_menu.png", kGearX, kGearY, false, {}},
    {&SettingPanel::musicItem, SettingPanel::kMusicTag, "Setting_sound-on.png", kGearX, kGearY, false,
     {&music, &tide::AudioEngine::setBackgroundMusicVolume, "Setting_sound-off.png"}},
    {&SettingPanel::effectsItem, SettingPanel::kEffectsTag, "Setting_sound-on_effects.png", kGearX, kGearY, false,
     {&effects, &tide::AudioEngine::setEffectsVolume, "Setting_sound-off_effects.png"}},
    {&SettingPanel::shareButton, SettingPanel::kShareTag, "Setting_share.png", kGearX, kGearY, false, {}},
    {&SettingPanel::gearButton, SettingPanel::kGearTag, "Setting_setting.png", kGearX, kGearY, false, {}},
    {&SettingPanel::nextButton, SettingPanel::kNextTag, "Setting_next.png", kNextX, kGearY, true, {}},
    {&SettingPanel::prevButton, SettingPanel::kPrevTag, "Setting_prev.png", kGearX, kPrevY, false, {}},
    {&SettingPanel::replayItem, SettingPanel::kReplayTag, "rply.png", kReplayX, kGearY, true, {}},
};
static_assert(std::size(kItems) == SettingPanel::kItemCount);
constexpr std::size_t kSubButtonCount = 4;  // the first four
constexpr std::size_t kGear = 4;

const char* shownImage(const PanelItem& item) {
    return item.sound.setting && *item.sound.setting != 1 ? item.sound.offImage : item.image;
}

const PanelItem* itemTagged(int tag) {
    for (const PanelItem& item : kItems) {
        if (item.tag == tag) return &item;
    }
    return nullptr;
}

}  // namespace

bool SettingPanel::init(int level) {
    if (!ScreenLayer::init()) return false;
    whichLevel = level;
    isMultiLanguagePopupOpen = false;

    const float tallOffset = static_cast<float>(screenClass.I5_Width);
    std::vector<tide::MenuItem*> menuItems;
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        const PanelItem& row = kItems[i];
        float x = row.x + (row.beyondPanel ? 2.0f * tallOffset : 0.0f);
        tide::MenuItemImage* item = addItem(shownImage(row), row.tag, x, row.y);
        this->*row.member = item;
        items_[i] = item;
        menuItems.push_back(item);
    }
    replayItem->setScale(0.0f);

    panelMenu = tide::Menu::createWithItems(menuItems);
    panelMenu->setPosition(designPoint(kMenuX - tallOffset, kMenuY));
    addChild(panelMenu);

    DisabledPanel();
    subMenuOpen = 0;
    setPositionY(getPositionY() + kPanelLift * PY());
    placeArrows();
    if (screenClass.isIphone5) setScaleX(kTallScreenPanelScaleX * PY());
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

// The first level has no level before it and the last none after it: their arrow is put out
// of sight.
void SettingPanel::placeArrows() {
    nextButton->setPositionX(nextButton->getPositionX() - kNextLeftShift * PX());
    if (!findLevel(whichLevel + 1)) nextButton->setPosition(kOutOfSight, kOutOfSight);
    if (!findLevel(whichLevel - 1)) prevButton->setPosition(kOutOfSight, kOutOfSight);
}

PanelLevel* SettingPanel::level() const { return dynamic_cast<PanelLevel*>(getParent()); }

std::span<tide::MenuItemImage* const> SettingPanel::subButtons() const {
    return std::span(items_).first(kSubButtonCount);
}

void SettingPanel::HideSettingPanel() {
    for (tide::MenuItem* item : items_) item->setVisible(false);
}

void SettingPanel::ShowSettingPanel() {
    for (tide::MenuItem* item : std::span(items_).subspan(kGear)) item->setVisible(true);
    if (subMenuOpen == 1) {
        for (tide::MenuItem* item : subButtons()) item->setVisible(true);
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
    for (tide::MenuItem* item : subButtons()) {
        item->setEnabled(true);
        item->setVisible(panelShown);
    }
}

void SettingPanel::DisabledPanel() {
    for (tide::MenuItem* item : subButtons()) {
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
    for (const tide::MenuItem* item : items_) {
        if (item != nextButton && item->getNumberOfRunningActions() > 0) return true;
    }
    return false;
}

void SettingPanel::ActionOnSettingPanel(tide::Ref* sender) {
    auto* item = dynamic_cast<tide::MenuItem*>(sender);
    if (!item || isBusy()) return;
    switch (item->getTag()) {
        case kGearTag: return toggleGear();
        case kHomeTag: return goHome();
        case kMusicTag:
        case kEffectsTag: return flipSwitch(item->getTag());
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
    for (tide::MenuItem* item : std::span(items_).first(kGear + 1)) item->setScale(s);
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
    for (tide::MenuItem* item : subButtons()) {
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
    for (tide::MenuItem* item : subButtons()) {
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
    for (tide::MenuItem* item : subButtons()) item->setEnabled(false);
    tide::audio().stopAllEffects();
    playTapSound();
    changeScene(LevelScreen::scene(), kHomeSeconds);
}

void SettingPanel::flipSwitch(int tag) {
    const PanelItem& row = *itemTagged(tag);
    tide::MenuItemImage* item = this->*row.member;
    wobble(item);
    playTapSound();
    flipSoundSwitch(*row.sound.setting, row.sound.channel, 1.0f);
    setImage(item, shownImage(row));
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

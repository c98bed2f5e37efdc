#include "LanguageSelection.h"

#include <cstdio>

#include "GameGlobals.h"
#include "Main_screen.h"
#include "ScreenClassification.h"
#include "ScreenMetrics.h"
#include "demoClass.h"
#include "platform/audio_engine.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "scene/director.h"
#include "scene/menu.h"
#include "scene/menu_item.h"
#include "scene/sprite.h"

namespace {

const char* const kTapSound = "Other button.mp3";
constexpr float kNavigateWait = 0.2f;
constexpr float kLanguageButtonScale = 0.6f;
constexpr tide::Vec2 kOutOfReach{564654592.0f, 56456456.0f};

struct LanguageButton {
    float x, y;
    int language;
};

// By tag: where each button stands (before the tall-screen lift) and the language it sets.
constexpr std::array<LanguageButton, LanguageSelection::kLanguageCount> kLanguageButtons{{
    {180.0f, 740.0f, 54},  // Chinese (simplified)
    {380.0f, 740.0f, 19},  // French
    {580.0f, 740.0f, 10},  // German
    {180.0f, 570.0f, 15},  // Spanish
    {380.0f, 570.0f, 41},  // Russian
    {580.0f, 570.0f, 29},  // Korean
    {180.0f, 400.0f, 26},  // Japanese
    {380.0f, 400.0f, 34},  // Dutch
    {580.0f, 400.0f, 2},   // Arabic
    {180.0f, 240.0f, 21},  // Hindi
    {380.0f, 240.0f, 13},  // English
}};

}  // namespace

int LanguageSelection::languageOfButton(int tag) {
    return kLanguageButtons.at(static_cast<std::size_t>(tag)).language;
}

bool LanguageSelection::init() {
    if (!ScreenLayer::init()) return false;
    isMultiLanguagePopupOpen = true;
    demoClass::QYXPromotion_HideMoreButton();
    popupScaleX = PX();
    popupScaleY = PY();
    float lift = static_cast<float>(screenClass.I5_Height);

    tide::Size window = tide::Director::getInstance()->getWinSize();
    popupBackground = addButton("Complete_PopupBg.png", kBackgroundTag, window.width / 2.0f, window.height / 2.0f);
    // The popup is shown inside a menu's squashed layer; its shade covers the whole screen.
    tide::Vec2 squeeze = tallScreenSqueeze();
    popupBackground->setScale(popupScaleX / squeeze.x, popupScaleY / squeeze.y);
    tide::Sprite* popupBox = tide::Sprite::create("PopUp_Box.png");
    // The box stands in the shade as it would with no squeeze.
    tide::Size backgroundSize = popupBackground->getContentSize();
    popupBox->setPosition(backgroundSize.width / 2.0f, backgroundSize.height / 2.0f + lift * squeeze.y);
    popupBox->setScale(squeeze.x, squeeze.y);
    popupBackground->addChild(popupBox);

    float buttonScale = (popupScaleX + popupScaleY) / 2.0f;
    closeButton = addButton("PopUp_Close.png", kCloseTag, 675.0f * popupScaleX, 850.0f * popupScaleY + lift);
    closeButton->setScale(buttonScale);
    for (int tag = 0; tag < kLanguageCount; ++tag) {
        char image[32];
        std::snprintf(image, sizeof image, "Language_%d.png", tag);
        const LanguageButton& button = kLanguageButtons[static_cast<std::size_t>(tag)];
        tide::MenuItemImage* item =
            addButton(image, tag, button.x * popupScaleX, button.y * popupScaleY + lift);
        item->setScale(kLanguageButtonScale * buttonScale);
        languageButtons[static_cast<std::size_t>(tag)] = item;
    }
    return true;
}

// Each button sits alone in a menu of its own at (x, y).
tide::MenuItemImage* LanguageSelection::addButton(const char* image, int tag, float x, float y) {
    tide::MenuItemImage* item =
        tide::MenuItemImage::create(image, image, [this](tide::Ref* sender) { Button_TouchMethod(sender); });
    item->setTag(tag);
    tide::Menu* menu = tide::Menu::create(item);
    menu->setPosition(x, y);
    addChild(menu);
    return item;
}

void LanguageSelection::Button_TouchMethod(tide::Ref* sender) {
    auto* item = dynamic_cast<tide::MenuItem*>(sender);
    if (!item) return;
    int tag = item->getTag();
    if (tag == kCloseTag) {
        close();
    } else if (tag >= 0 && tag < kLanguageCount) {
        choose(tag);
    }
}

void LanguageSelection::close() {
    tide::RefPtr<LanguageSelection> keepUntilDone(this);
    demoClass::QYXPromotion_ShowMoreButton();
    isMultiLanguagePopupOpen = false;
    tide::audio().playEffect(kTapSound);
    if (isMainScreen) demoClass::QYXPromotion_ShowHomeScreenPopup(true);
    removeFromParent();
}

// The popup leaves the player's reach at once, so a second quick tap on another language does
// nothing; the screen below is about to be replaced and takes no tap either.
void LanguageSelection::choose(int tag) {
    tide::audio().playEffect(kTapSound);
    isLanguageByDevice = true;
    LanguageID = languageOfButton(tag);
    // One flush for the flag and its index: the file is replaced whole, so no moment leaves
    // the flag stored without the language it stands for.
    tide::settings().setBool(stored::kIsLocalAppLanguage, true);
    tide::settings().setInt(stored::kMyMultiLanguageID, LanguageID);
    tide::settings().flush();
    setPosition(kOutOfReach);
    leaving = true;
    if (auto* opener = dynamic_cast<ScreenLayer*>(getParent())) opener->TouchOffUntilGone();
    isMultiLanguagePopupOpen = false;
    isMainScreen = true;
    demoClass::My_LanguageCodeIs(LanguageID);
    scheduleOnce([this](float) { navigate(); }, kNavigateWait, "navigate");
}

void LanguageSelection::onExit() {
    isMultiLanguagePopupOpen = false;
    ScreenLayer::onExit();
}

void LanguageSelection::navigate() { tide::Director::getInstance()->replaceScene(Main_screen::scene()); }

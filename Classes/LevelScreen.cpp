/*
 * Builds level selection from the level table and turns taps into scene changes. init starts the
 * music, sets the timers and makes the sprites, then ends with finishMenu, which is handed the
 * background and so needs it made by then. A tap enters at touchBegan and goes on to startLevel,
 * goHome or tapLanguage; the first two lock touches before they change the scene. levelButtons
 * runs parallel to levels(), so a button's index is also the index of its level.
 */
#include "LevelScreen.h"

#include "ButtonPulse.h"
#include "GameGlobals.h"
#include "IrisTransition.h"
#include "LevelScenes.h"
#include "Main_screen.h"
#include "ParticleSetup.h"
#include "ScreenMetrics.h"
#include "action/composite_actions.h"
#include "base/random.h"
#include "demoClass.h"
#include "platform/audio_engine.h"
#include "platform/services.h"
#include "scene/sprite.h"

namespace {

const char* const kMusic = "level screen.mp3";
const char* const kTapSound = "Other button.mp3";

constexpr float kAdvertisementWait = 0.5f;
constexpr float kUnlockWait = 1.5f;
constexpr float kPulseInterval = 3.0f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseWaitStep = 0.2f;
constexpr float kLevelSeconds = 1.0f;
constexpr float kHomeSeconds = 0.5f;
constexpr float kHomeButtonScale = 0.98f;
constexpr int kCelebrationZ = 1000;
constexpr int kPopupZ = 1000;

tide::Sprite* addSprite(tide::Node* parent, const char* image, float x, float y, float scaleX, float scaleY) {
    tide::Sprite* sprite = tide::Sprite::create(image);
    sprite->setPosition(designPoint(x, y));
    sprite->setScale(scaleX, scaleY);
    parent->addChild(sprite, 0);
    return sprite;
}

}  // namespace

bool LevelScreen::init() {
    if (!MenuScreen::init()) return false;
    startMusic();
    scheduleOnce([this](float) { loadMoreApp(); }, kAdvertisementWait, "loadMoreApp");
    scheduleOnce([this](float) { startKeyBack(); }, kUnlockWait, "startKeyBack");
    addButtons();
    // One burst node is made up front and reused: startLevel sends it to whichever button was
    // pressed.
    Particle_Level = ParticleSetup::create();
    addChild(Particle_Level, kCelebrationZ);
    schedule([this](float) { Button_Action(); }, kPulseInterval, "Button_Action");

    finishMenu();
    return true;
}

// With music off the music already playing goes on, silent at volume 0.
void LevelScreen::startMusic() {
    if (music == 0) return;
    tide::AudioEngine& audio = tide::audio();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic(kMusic, true);
    audio.setBackgroundMusicVolume(1.0f);
}

void LevelScreen::addButtons() {
    background = addSprite(this, "LvlBg.png", 384.0f, 512.0f, PX(), PY());
    for (const Level& level : levels()) {
        const LevelCard& card = level.card;
        tide::Sprite* button = addSprite(this, card.image, card.at.x, card.at.y, PX(), PY());
        button->setRotation(card.rotation);
        levelButtons.push_back(button);
    }
    backButton = addSprite(this, "Setting_prev.png", 70.0f, 950.0f, PX() * kHomeButtonScale * scaleX, PY());
    languageButton = addSprite(this, "Mainscrn_multi.png", 190.0f, 1150.0f, PX() * scaleX, PY());
}

void LevelScreen::loadMoreApp() {
    demoClass::QYXPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
}

void LevelScreen::startKeyBack() { TouchOn(); }

void LevelScreen::Button_Action() {
    // The wait is 0.2, 0.4 or 0.6 s: a draw of 7 gives 7 % 3 + 1 = 2, so 0.4 s. It is drawn once
    // for both buttons, which therefore swell together.
    float wait = kPulseWaitStep * static_cast<float>(tide::random32() % 3 + 1);
    for (tide::Sprite* button : {languageButton, backButton}) {
        button->runAction(tide::Sequence::create(tide::DelayTime::create(wait), swellOnce(button, kPulseSeconds)));
    }
}

bool LevelScreen::touchBegan(tide::Vec2 point) {
    if (isMultiLanguagePopupOpen || isTouchLocked()) return true;
    touchPoint = point;
    std::span<const Level> table = levels();
    // Both sizes bound the loop because playLevels can swap the table after the buttons were made;
    // with a shorter table the index would run past its end.
    for (std::size_t i = 0; i < levelButtons.size() && i < table.size(); ++i) {
        if (levelButtons[i]->getBoundingBox().containsPoint(point)) {
            startLevel(table[i], levelButtons[i]);
            return true;
        }
    }
    if (backButton->getBoundingBox().containsPoint(point)) {
        goHome();
    } else if (languageButton->getBoundingBox().containsPoint(point)) {
        tapLanguage();
    }
    return true;
}

// The lock stays on from here, so a second tap during the transition finds nothing to do.
void LevelScreen::startLevel(const Level& level, const tide::Sprite* button) {
    demoClass::QYXPromotion_HideMoreButton();
    // This lock also holds against the startKeyBack timer, which may still be pending when a level
    // is started.
    TouchOffUntilGone();
    Particle_Level->ResetParticle(false, button->getPosition(), 0.0f);
    changeScene(level.scene(), kLevelSeconds);
}

void LevelScreen::goHome() {
    tide::audio().playEffect(kTapSound);
    isMainScreen = true;
    TouchOffUntilGone();
    demoClass::QYXPromotion_HideMoreButton();
    changeScene(Main_screen::scene(), kHomeSeconds);
}

// No call hides the promotion button here, since openLanguagePopup does that itself.
void LevelScreen::tapLanguage() {
    tide::audio().playEffect(kTapSound);
    openLanguagePopup(kPopupZ);
}

void LevelScreen::backKey() {
    // With the popup up, the back key is used up by it and the screen stays; only a press without
    // a popup leads to the main menu.
    if (closeLanguagePopup()) return;
    tide::audio().stopAllEffects();
    changeScene(Main_screen::scene(), kHomeSeconds);
}

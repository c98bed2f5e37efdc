/*
 * Builds the main menu, runs its endless animations and routes taps to its buttons. init lays out
 * scenery, buttons and title, sets timers for the blink, the promotion and the sounds, and ends in
 * finishMenu, which needs the background made. Taps arrive at touchBegan, which tries the buttons
 * in a fixed order and passes over one that is still busy. The two switches work on the shared
 * flags music and effects, which also choose the button pictures when the menu is built again, so
 * a setting carries over from one visit to the next.
 */
#include "Main_screen.h"

#include "ButtonPulse.h"
#include "CCEffects.h"
#include "GameGlobals.h"
#include "IrisTransition.h"
#include "LanguageSupport.h"
#include "LevelScreen.h"
#include "ParticleSetup.h"
#include "ScreenMetrics.h"
#include "SoundSwitch.h"
#include "action/animate.h"
#include "action/animation.h"
#include "action/composite_actions.h"
#include "action/ease_actions.h"
#include "action/instant_actions.h"
#include "action/motion_actions.h"
#include "base/random.h"
#include "demoClass.h"
#include "platform/audio_engine.h"
#include "platform/services.h"
#include "render/particle_system.h"
#include "scene/sprite.h"

namespace {

const char* const kMusic = "main screen.mp3";
const char* const kSpokenTitle = "Shellora.mp3";
const char* const kTapSound = "Other button.mp3";
const char* const kCharacterImage = "Mainscreen_character.png";
const char* const kMusicOnImage = "Mainscrn_Sound_ON.png";
const char* const kMusicOffImage = "Mainscrn_Sound_OFF.png";
const char* const kVoicesOnImage = "Mainscrn_mic _ON.png";
const char* const kVoicesOffImage = "Mainscrn_mic_OFF.png";

constexpr float kFirstLock = 2.0f;
constexpr float kEntryLock = 4.0f;
constexpr float kBlinkInterval = 3.0f;
constexpr float kBlinkWait = 0.1f;
constexpr float kBlinkFrame = 0.15f;
constexpr float kPopupsWait = 1.0f;
constexpr float kSoundsWait = 0.8f;
constexpr float kPopupOpenWait = 0.25f;
constexpr float kLevelSelectionSeconds = 0.5f;

constexpr float kBottomRowY = 75.0f;
constexpr float kTitleX = 384.0f;
constexpr float kTitleStartY = 1415.0f;
constexpr float kTitleY = 815.0f;
constexpr float kTitleDrop = 1.5f;
constexpr float kTitleBeatWait = 2.0f;
constexpr float kTitleBeat = 0.2f;
constexpr float kTitleSquash = 0.9f;
constexpr float kSparkleWait = 0.7f;
constexpr float kTitleJump = 2.0f;
constexpr float kTitleJumpHeight = 50.0f;
constexpr int kTitleJumps = 2;

constexpr float kInviteSeconds = 0.2f;
constexpr unsigned kInviteSwells = 2;
constexpr float kClickSeconds = 0.1f;
constexpr float kLanguageBusy = 1.0f;
constexpr float kTitleBusy = 2.0f;
// The endless invite counts as one running action, so a switch takes a tap with at most one more
// action running; at three it is still busy with the last tap.
constexpr std::size_t kMostSwitchActions = 2;

constexpr int kCelebrationZ = 100;
constexpr int kVoiceButtonZ = 5;
constexpr int kTitleZ = 7;
constexpr int kSparkleZ = 21;
constexpr int kPopupZ = 100000;

constexpr uint8_t kReady = 255;
constexpr uint8_t kBusy = 254;

// The button takes no tap for `seconds`: its opacity 254 says so until it is back at 255.
void markBusy(tide::Node* button, float seconds) {
    // A step of 1 in 255 is too small to see, so opacity can serve as the flag without changing
    // the look.
    button->setOpacity(kBusy);
    button->runAction(tide::Sequence::create(tide::DelayTime::create(seconds),
                                             tide::CallFunc::create([button] { button->setOpacity(kReady); })));
}

bool hits(const tide::Node* button, tide::Vec2 point) { return button->getBoundingBox().containsPoint(point); }

}  // namespace

bool Main_screen::init() {
    if (!MenuScreen::init()) return false;
    resetItemChoices();
    isMainScreen = true;
    TouchActiveDelay(kFirstLock);
    celebration = ParticleSetup::create();
    addChild(celebration, kCelebrationZ);
    addScenery();
    addButtons();
    addTitle();

    schedule([this](float) { Character_Animation(); }, kBlinkInterval, "Character_Animation");
    scheduleOnce([this](float) { popUpManage(); }, kPopupsWait, "popUpManage");
    scheduleOnce([this](float) { background_SoundStrat(); }, kSoundsWait, "background_SoundStrat");
    // This longer lock sets the real wait. At 4.0 s it outlasts the title's 1.5 s drop, so a tap
    // cannot start the title's jump while it is still falling.
    TouchActiveDelay(kEntryLock);

    finishMenu();
    return true;
}

void Main_screen::addScenery() {
    background = tide::Sprite::create("Mainscrn_Bg.png");
    background->setPosition(designPoint(384.0f, 512.0f));
    background->setScale(PX(), PY());
    addChild(background, 0);

    character = tide::Sprite::create(kCharacterImage);
    character->setPosition(designPoint(201.0f, 216.0f));
    character->setScale(PX(), PY());
    addChild(character, 0);
}

tide::Sprite* Main_screen::addButton(const char* image, float x, float y, int z) {
    tide::Sprite* button = tide::Sprite::create(image);
    button->setPosition(designPoint(x, y));
    button->setScale(PX() * scaleX, PY());
    addChild(button, z);
    return button;
}

// Forever: after `wait`, the button swells twice.
void Main_screen::invite(tide::Sprite* button, float wait) {
    // The wait is inside the loop, so it comes before every pair of swells and not just the first.
    button->runAction(tide::RepeatForever::create(tide::Sequence::create(
        tide::DelayTime::create(wait), tide::Repeat::create(swellOnce(button, kInviteSeconds), kInviteSwells))));
}

void Main_screen::addButtons() {
    voiceButton = addButton(effects == 0 ? kVoicesOffImage : kVoicesOnImage, 585.0f, kBottomRowY - Position_Y,
                            kVoiceButtonZ);
    invite(voiceButton, 2.0f);
    languageButton = addButton("Mainscrn_multi.png", 705.0f, kBottomRowY - Position_Y, 0);
    // The two low bits give 0 to 3, so the wait is 1 to 4 whole seconds: bits of 2 make it 3 s.
    // The neighbours use fixed waits of 2.0 and 1.0 s.
    invite(languageButton, static_cast<float>((tide::random32() & 3) + 1));
    playButton = addButton("Mainscrn_play .png", 514.0f, 287.0f, 0);
    musicButton = addButton(music == 0 ? kMusicOffImage : kMusicOnImage, 63.0f, kBottomRowY - Position_Y, 0);
    invite(musicButton, 1.0f);
}

// The title drops in from above the screen with a bounce and, every 2.0 s, beats twice.
void Main_screen::addTitle() {
    float px = PX();
    float py = PY();
    title = tide::Sprite::create(titleImageForLanguage(LanguageID));
    title->setScale(px, py);
    title->setPosition(kTitleX * px, (Position_Y + kTitleStartY) * py);
    addChild(title, kTitleZ);
    tide::Vec2 rest{kTitleX * px, kTitleY * py + Position_Y};
    title->runAction(tide::EaseBounceOut::create(tide::MoveTo::create(kTitleDrop, rest)));
    // ScaleTo sets an absolute scale, so each beat is multiplied by px and py; a bare 1.0 would
    // lose the fit to the screen.
    auto beat = [px, py](float scale) { return tide::ScaleTo::create(kTitleBeat, scale * px, scale * py); };
    // Runs alongside the drop without disturbing it, as one action changes the scale and the other
    // the position. A full round takes 2.8 s: the 2.0 s wait and four beats of 0.2 s.
    title->runAction(tide::RepeatForever::create(tide::Sequence::create(
        tide::DelayTime::create(kTitleBeatWait), beat(kTitleSquash), beat(1.0f), beat(kTitleSquash), beat(1.0f))));

    titleSparkle = tide::ParticleSystemQuad::create("Vessa_logo2.plist");
    // The sparkle is a child of the menu, not of the title, and stands at the resting point from
    // the start. It shows after 0.7 s, while the title is still on its way down.
    titleSparkle->setPosition(rest);
    titleSparkle->setScale(undistortedScale());
    addChild(titleSparkle, kSparkleZ);
    titleSparkle->setVisible(false);
    titleSparkle->runAction(tide::Sequence::create(tide::DelayTime::create(kSparkleWait), tide::Show::create()));
}

void Main_screen::Character_Animation() {
    tide::Animation* blink = tide::Animation::create();
    // The normal picture comes first and last, so the blink ends on it. Three frames of 0.15 s
    // after the 0.1 s wait take 0.55 s, well inside the 3.0 s interval.
    for (const char* frame : {kCharacterImage, "character_eb.png", kCharacterImage}) blink->addSpriteFrameWithFile(frame);
    blink->setDelayPerUnit(kBlinkFrame);
    character->runAction(tide::Sequence::create(tide::DelayTime::create(kBlinkWait), tide::Animate::create(blink)));
}

void Main_screen::popUpManage() {
    demoClass::QYXPromotion_ShowMoreButton();
    demoClass::QYXPromotion_ShowHomeScreenPopup(true);
}

// The title is spoken whatever the voice switch says: with voices off it plays at volume 0.
void Main_screen::background_SoundStrat() {
    tide::AudioEngine& audio = tide::audio();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic(kMusic, true);
    // The track is started even with music off, so that soundBtnClick only has to raise the volume
    // to make it heard.
    if (music == 1) audio.setBackgroundMusicVolume(1.0f);
    audio.playEffect(kSpokenTitle, false, 1.0f, 0.0f, 1.0f);
}

void Main_screen::TapSound() { tide::audio().playEffect(kTapSound); }

bool Main_screen::touchBegan(tide::Vec2 point) {
    if (isTouchLocked() || isMultiLanguagePopupOpen) return true;
    touchPoint = point;
    // The first match wins, and a busy button lets the test go on to the next one. Play has no
    // busy test because tapPlay ends all taps.
    if (hits(languageButton, point) && languageButton->getOpacity() == kReady) {
        tapLanguage();
    } else if (hits(musicButton, point) && musicButton->getNumberOfRunningActions() <= kMostSwitchActions) {
        tapSwitch(musicButton, &Main_screen::soundBtnClick);
    } else if (hits(voiceButton, point) && voiceButton->getNumberOfRunningActions() <= kMostSwitchActions) {
        tapSwitch(voiceButton, &Main_screen::vocalBtnClick);
    } else if (hits(title, point) && title->getOpacity() == kReady) {
        tapTitle();
    } else if (hits(playButton, point)) {
        tapPlay();
    }
    return true;
}

void Main_screen::tapLanguage() {
    demoClass::QYXPromotion_HideMoreButton();
    TapSound();
    CCEffects::ButtonClickeffect(languageButton, 0.0f, kClickSeconds);
    // Busy for 1.0 s, longer than the 0.25 s until MultiCall, so a quick second tap cannot ask for
    // the popup twice.
    markBusy(languageButton, kLanguageBusy);
    scheduleOnce([this](float) { MultiCall(); }, kPopupOpenWait, "MultiCall");
}

// flip is soundBtnClick or vocalBtnClick; the feedback is shared and comes first, so the tap sound
// starts under the setting that held before the tap.
void Main_screen::tapSwitch(tide::Sprite* button, void (Main_screen::*flip)()) {
    TapSound();
    CCEffects::ButtonClickeffect(button, 0.0f, kClickSeconds);
    (this->*flip)();
}

void Main_screen::tapTitle() {
    tide::audio().playEffect(kSpokenTitle, false, 1.0f, 0.0f, 1.0f);
    markBusy(title, kTitleBusy);
    // The offset is zero, so the title lands where it started after two hops. The jump lasts 2.0
    // s, the same as kTitleBusy, which keeps a second jump from starting on top of it.
    title->runAction(tide::JumpBy::create(kTitleJump, tide::Vec2{}, kTitleJumpHeight * PY(), kTitleJumps));
}

// Once play is pressed the menu is done: it takes no more taps and stops what it was doing.
void Main_screen::tapPlay() {
    demoClass::QYXPromotion_HideMoreButton();
    isMainScreen = false;
    CCEffects::ButtonClickeffect(playButton, 0.0f, kClickSeconds);
    playBtnClick();
    celebration->ResetParticle(false, playButton->getPosition(), 0.0f);
    TouchOff();
    // This also drops a popup that tapLanguage has queued but not yet opened, which would
    // otherwise appear during the change of scene.
    unscheduleAllCallbacks();
    stopAllActions();
    // Cuts off sounds still playing, such as the spoken title, before level selection takes over.
    tide::audio().stopAllEffects();
}

void Main_screen::playBtnClick() { changeScene(LevelScreen::scene(), kLevelSelectionSeconds); }

// Music comes back at half volume here, where the settings panel and the return from the
// background give 1.0.
void Main_screen::soundBtnClick() {
    bool on = flipSoundSwitch(music, &tide::AudioEngine::setBackgroundMusicVolume, 0.5f);
    musicButton->setTexture(on ? kMusicOnImage : kMusicOffImage);
}

void Main_screen::vocalBtnClick() {
    // The spoken title and the tap sound are both played as effects, so this volume governs them
    // along with the voices.
    bool on = flipSoundSwitch(effects, &tide::AudioEngine::setEffectsVolume, 1.0f);
    voiceButton->setTexture(on ? kVoicesOnImage : kVoicesOffImage);
}

void Main_screen::MultiCall() { openLanguagePopup(kPopupZ); }

void Main_screen::backKey() {
    // tapLanguage and popUpManage are mirrored here: once the popup has taken the key, the host's
    // home-screen popup is asked for again.
    if (closeLanguagePopup()) {
        demoClass::QYXPromotion_ShowHomeScreenPopup(true);
        return;
    }
    demoClass::getInstance();
}

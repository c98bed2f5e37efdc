/*
 * Starts the game and handles its trips to and from the background. Launching prepares the view,
 * the language, the shared screenClass record and the stored defaults before the first scene is
 * made, so the scene is built with them in place. Going to the background pauses the director and
 * mutes the sound; coming back undoes this as far as the music and effects switches allow.
 */
#include "AppDelegate.h"

#include "GameGlobals.h"
#include "HairSalonViewConfig.h"
#include "LanguageSupport.h"
#include "Main_screen.h"
#include "ScreenClassification.h"
#include "ScreenMetrics.h"
#include "demoClass.h"
#include "platform/audio_engine.h"
#include "platform/services.h"
#include "platform/view.h"
#include "scene/director.h"

namespace {

constexpr float kFrameInterval = 1.0f / 60.0f;
constexpr float kButtonScaleY = 0.8f;

void useView(tide::Director& director) {
    // A view the director already has is kept, so this can run again without replacing it.
    if (!director.getView()) director.setView(tide::View::create("AndroidSampleProject"));
}

void restoreLanguage() {
    // One index goes to both the global and demoClass, so the two agree.
    LanguageID = chosenLanguageIndex();
    demoClass::My_LanguageCodeIs(LanguageID);
}

void recordFrame(tide::Size frame) {
    // These are the sizes of the frame itself, not of the design area, which is set later in the
    // launch.
    screenClass.GlobalSizeX = frame.width;
    screenClass.GlobalSizeY = frame.height;
    classifyScreen(frame);
}

void writeAdvertisingDefaults() {
    stored::writeFloat(stored::kAdScaleRatio, 1.0f);
    stored::writeFloat(stored::kScaleRatio, 1.0f);
    stored::writeBool(stored::kAdGravityBottom, true);
}

// Every screen takes its isIphone5 branch, on every device.
void selectTallScreenLayout() {
    screenClass.isIphone5 = true;
    screenClass.I5_Width = kTallScreenOffset;
    screenClass.BtnScaleY = kButtonScaleY;
    screenClass.I5_Height = kTallScreenOffset;
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    tide::Director& director = *tide::Director::getInstance();
    useView(director);
    restoreLanguage();
    loadLanguageTable();
    recordFrame(director.getGameFrameSize());
    writeAdvertisingDefaults();
    selectTallScreenLayout();
    demoClass::Small_Ad_Succesfully_Loaded(false);

    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameInterval);
    director.setDesignResolutionSize(kDesignWidth, kDesignHeight, tide::ResolutionPolicy::EXACT_FIT);
    HairSalonViewConfig::Initialize();
    director.runWithScene(Main_screen::scene());
    demoClass::Initialize_AdmobBanner();
    director.setProjection(tide::Projection::ORTHOGRAPHIC_2D);
    demoClass::Small_Ad_Succesfully_Loaded(false);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    tide::Director::getInstance()->pause();
    tide::AudioEngine& audio = tide::audio();
    audio.pauseAllEffects();
    audio.setEffectsVolume(0.0f);
    audio.setBackgroundMusicVolume(0.0f);
}

void AppDelegate::applicationWillEnterForeground() {
    tide::Director::getInstance()->resume();
    tide::AudioEngine& audio = tide::audio();
    audio.resumeAllEffects();
    // Both volumes were set to 0 on the way out, so a sound whose switch is off simply stays at 0.
    if (music == 1) audio.setBackgroundMusicVolume(1.0f);
    if (effects == 1) audio.setEffectsVolume(1.0f);
}

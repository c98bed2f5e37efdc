/*
 * Links the game with its host. Requests to the host go through the bridge as static calls, each
 * naming its method and signature as strings, while several promotion and banner hooks only write
 * a debug line. The view scale travels the other way: ScaleMyView_Global reads ScalePixels,
 * rescales the scenes on show and keeps the result in ViewScale, from which ApplyViewScale sets up
 * scenes made later.
 */
#include "demoClass.h"

#include <string>
#include <vector>

#include "GameGlobals.h"
#include "action/motion_actions.h"
#include "base/log.h"
#include "host_bridge.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "scene/transition_scene.h"

namespace {

const char* const kTag = "game";
const char* const kSharedPicture = "Image_Save.png";
constexpr float kViewScaleSeconds = 0.5f;
constexpr int kViewScaleTag = 8801;  // the scale action of an earlier request, which a new one replaces

void logHook(const char* hook) { tide::logMessage(tide::LogLevel::Debug, kTag, "%s: nothing on this platform", hook); }

// The scale shrinks a scene towards the edge away from the banner.
void anchorAwayFromBanner(tide::Scene* scene) {
    // With the banner at the bottom the top edge stays fixed, so a scale of 0.9 frees the lowest
    // tenth of the height.
    bool bannerAtBottom = tide::settings().getBool(stored::kAdGravityBottom);
    scene->setAnchorPoint({0.5f, bannerAtBottom ? 1.0f : 0.0f});
}

}  // namespace

void demoClass::My_LanguageCodeIs(int languageIndex) {
    host::hostBridge().callStatic(host::HostClass::Activity, "call_multilang", host::kTakesString,
                                  {std::to_string(languageIndex)});
}

void demoClass::Open_Share_Sheet() {
    host::hostBridge().callStatic(host::HostClass::Bridge, "SaveImageAndroidJNI", host::kTakesString,
                                  {std::string(kSharedPicture)});
}

void demoClass::ShowFullScreenAd() {
    host::hostBridge().callStatic(host::HostClass::EngineActivity, "showInterstitialAd", host::kTakesNothing);
}

void demoClass::setMultiTouchOn(bool on) {
    const char* method = on ? "multitouchon" : "multitouchoff";
    host::hostBridge().callStatic(host::HostClass::SurfaceView, method, host::kTakesNothing);
}

void demoClass::getInstance() {
    // A JNI signature for no arguments and an object result: the class path stands between L and
    // the semicolon.
    std::string returnsActivity = "()L" + host::classPath(host::HostClass::Activity) + ";";
    host::hostBridge().callStatic(host::HostClass::Activity, "getInstance", returnsActivity);
}

void demoClass::Small_Ad_Succesfully_Loaded(bool loaded) { stored::writeBool(stored::kIsSmallAdLoaded, loaded); }

// During a change of scene both scenes it shows take the scale, and the transition's own ring,
// which covers the whole window, does not.
void demoClass::ScaleMyView_Global() {
    tide::Scene* running = tide::Director::getInstance()->getRunningScene();
    if (!running) return;
    std::vector<tide::Scene*> onShow{running};
    if (auto* transition = dynamic_cast<tide::TransitionScene*>(running)) {
        // Either scene may be null, which the loop below skips.
        onShow = {transition->getIncomingScene(), transition->getOutgoingScene()};
    }
    // ScalePixels is a percentage: 90 gives 0.9.
    float scale = ScalePixels / 100.0f;
    tide::logMessage(tide::LogLevel::Info, kTag, "Scale : %f", static_cast<double>(scale));
    // Kept even if no scene below changes, because ApplyViewScale reads it for each new scene.
    ViewScale = scale;
    bool changed = false;
    for (tide::Scene* scene : onShow) {
        if (!scene) continue;
        // Done before the equality check, so a banner that changed edges moves the anchor even
        // when the scale stays the same.
        anchorAwayFromBanner(scene);
        if (scene->getScaleY() == scale) continue;
        scene->setScaleY(scale);
        // An earlier request's action still running would pull the scene back towards its old
        // scale.
        scene->stopActionByTag(kViewScaleTag);
        tide::Action* settle = tide::ScaleTo::create(kViewScaleSeconds, 1.0f, scale);
        settle->setTag(kViewScaleTag);
        scene->runAction(settle);
        changed = true;
    }
    // Repeating a scale that the scenes already have writes nothing to the store.
    if (changed) stored::writeFloat(stored::kScaleRatio, scale);
}

void demoClass::ApplyViewScale(tide::Scene* scene) {
    if (ViewScale == 1.0f) return;  // the whole screen, as a scene starts
    anchorAwayFromBanner(scene);
    // Set directly, without an action, so a new scene has the right height from its first frame.
    scene->setScaleY(ViewScale);
}

void demoClass::QYXPromotion_ShowMoreButton() { logHook("QYXPromotion_ShowMoreButton"); }

void demoClass::QYXPromotion_HideMoreButton() { logHook("QYXPromotion_HideMoreButton"); }

void demoClass::QYXPromotion_ShowHomeScreenPopup(bool) { logHook("QYXPromotion_ShowHomeScreenPopup"); }

void demoClass::Initialize_AdmobBanner() { logHook("Initialize_AdmobBanner"); }

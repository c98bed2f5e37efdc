// demoClass: what the game asks of the host activity, as static operations over the host
// bridge. Each looks up a static method of a host class; when the host has no such method
// the call does nothing and the game goes on.
#pragma once

namespace tide {
class Scene;
}

class demoClass {
public:
    demoClass() = delete;

    // Tells the host the language index in use, as decimal text ("call_multilang").
    static void My_LanguageCodeIs(int languageIndex);
    // Asks the host to save or share "Image_Save.png", just written into the writable folder
    // ("SaveImageAndroidJNI"); the host calls saveShareCallback when it is done.
    static void Open_Share_Sheet();
    // An interstitial advertisement when the host has one; the game does not wait for it.
    static void ShowFullScreenAd();
    // Whether the engine's view reports more than one touch at a time.
    static void setMultiTouchOn(bool on);
    // Asks the host activity for itself; the game has no use for the answer.
    static void getInstance();
    // Records whether the small advertisement is loaded ("isSmallAdLoaded").
    static void Small_Ad_Succesfully_Loaded(bool loaded);

    // Shrinks the scenes on show vertically to ScalePixels percent, towards the top when the
    // banner sits at the bottom ("Ad_Gravity_Bottom"), leaving the host room for it; the scale
    // becomes ViewScale, which every scene made later takes too.
    static void ScaleMyView_Global();
    // Gives a new scene the view scale last applied.
    static void ApplyViewScale(tide::Scene* scene);

    // Promotion and banner hooks: this platform has neither, so they only log.
    static void QYXPromotion_ShowMoreButton();
    static void QYXPromotion_HideMoreButton();
    static void QYXPromotion_ShowHomeScreenPopup(bool show);
    static void Initialize_AdmobBanner();
};

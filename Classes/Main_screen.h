// Main_screen: the main menu, the first screen and the one every way home returns to. The
// mermaid blinks on her underwater background, the title in the current language drops in
// from above, and four buttons wait: play (to level selection), language (the popup over the
// menu), and the switches for music and for voices. The menu starts its music and the spoken
// title, and takes no tap for its first 4.0 s.
//
// The buttons are plain sprites the menu hit-tests itself. A button at opacity 254 instead of
// 255 is busy and takes no tap until it is back at 255.
#pragma once

#include "MenuScreen.h"

namespace tide {
class ParticleSystemQuad;
class Sprite;
}  // namespace tide

class ParticleSetup;

class Main_screen : public MenuScreen {
public:
    static Main_screen* create() { return tide::createInitialized<Main_screen>(); }
    static tide::Scene* scene() { return screenScene<Main_screen>(); }

    bool init() override;

    // The character blinks (every 3.0 s).
    void Character_Animation();
    // The host's promotion button and home-screen popup (1.0 s after the menu is made).
    void popUpManage();
    // The menu music and the spoken title (0.8 s after the menu is made).
    void background_SoundStrat();
    // Opens the language popup over the menu.
    void MultiCall();
    // Level selection, through the 0.5 s iris.
    void playBtnClick();
    // The music switch (back on at volume 0.5) and the voice switch.
    void soundBtnClick();
    void vocalBtnClick();
    void TapSound();
    // Nothing: the menu has no entry sound of its own.
    void EntrySound() {}

    ParticleSetup* celebration = nullptr;
    tide::Sprite* character = nullptr;
    tide::Sprite* voiceButton = nullptr;
    tide::Sprite* languageButton = nullptr;
    tide::Sprite* playButton = nullptr;
    tide::Sprite* musicButton = nullptr;
    tide::Sprite* title = nullptr;
    tide::ParticleSystemQuad* titleSparkle = nullptr;

private:
    void addScenery();
    void addButtons();
    void addTitle();
    tide::Sprite* addButton(const char* image, float x, float y, int z);
    void invite(tide::Sprite* button, float wait);

    bool touchBegan(tide::Vec2 point) override;
    void backKey() override;
    void tapLanguage();
    void tapSwitch(tide::Sprite* button, void (Main_screen::*flip)());
    void tapTitle();
    void tapPlay();
};

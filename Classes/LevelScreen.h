// LevelScreen: level selection, between the main menu and the levels. A picture button for
// each level of the level table (LevelScenes.h: the hair salon, the spa, the makeup level and
// the dress-up level) starts it with a burst on the button pressed; a home button and the back
// key lead to the main menu; a language button opens the language popup over the screen. It
// plays its own music and asks the host for a full-screen advertisement each time it is shown.
#pragma once

#include <vector>

#include "MenuScreen.h"

namespace tide {
class Sprite;
}

class ParticleSetup;
struct Level;

class LevelScreen : public MenuScreen {
public:
    static LevelScreen* create() { return tide::createInitialized<LevelScreen>(); }
    static tide::Scene* scene() { return screenScene<LevelScreen>(); }

    bool init() override;

    // The promotion button, then the host's interstitial (0.5 s after the screen is made).
    void loadMoreApp();
    // Unlocks touches (1.5 s after the screen is made), unless the screen is on its way out.
    void startKeyBack();
    // Every 3.0 s the language and home buttons swell once, after a short random wait.
    void Button_Action();

    std::vector<tide::Sprite*> levelButtons;  // in the order of the level table
    tide::Sprite* backButton = nullptr;
    tide::Sprite* languageButton = nullptr;
    ParticleSetup* Particle_Level = nullptr;

private:
    void startMusic();
    void addButtons();
    bool touchBegan(tide::Vec2 point) override;
    void backKey() override;
    void startLevel(const Level& level, const tide::Sprite* button);
    void goHome();
    void tapLanguage();
};

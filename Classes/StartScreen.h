// StartScreen: the first screen until the main menu takes its place: the underwater
// background and the game's title in the current language, in the menus' tall-screen layout,
// the title pulsing now and then.
#pragma once

#include "ScreenLayer.h"

class StartScreen : public ScreenLayer {
public:
    static StartScreen* create() { return tide::createInitialized<StartScreen>(); }
    static tide::Scene* scene() { return screenScene<StartScreen>(); }

    bool init() override;

private:
    void addBackground();
    void addTitle();
};

// AppDelegate: the game's application object. The platform makes it when it starts the
// native side, calls applicationDidFinishLaunching() once, and the background and foreground
// hooks each time the app is sent away and brought back.
#pragma once

#include "platform/application.h"

class AppDelegate : public tide::Application {
public:
    // The start-up, in its fixed order: the view, the language (told to the host), the
    // language table, the screen's class, the advertising defaults, the tall-screen layout,
    // the frame rate, the 768 x 1024 exact-fit design resolution, the hair salon's layout and
    // the first scene.
    bool applicationDidFinishLaunching() override;
    // The scene loop stops and every sound goes silent (the music keeps playing, unheard).
    void applicationDidEnterBackground() override;
    // The scene loop and the effects resume; each volume comes back if its switch is on.
    void applicationWillEnterForeground() override;
};

// Application: the object the platform drives. The game's AppDelegate derives from it; the
// player and the Android host create it, set up the surface it asks for, then call
// applicationDidFinishLaunching() once and the background/foreground hooks as the app is sent
// away and brought back.
#pragma once

#include <string>

namespace tide {

// The bit depths the application asks for its drawing surface.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24, stencil = 8;
};

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The application made most recently and still alive, or nullptr.
    static Application* getInstance();

    // Sets up the game and runs its first scene; false stops the platform.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual SurfaceAttributes getSurfaceAttributes() const { return {}; }

    // The device's language as two lower-case letters ("en" until the platform says otherwise).
    const std::string& getCurrentLanguageCode() const { return languageCode_; }
    // Called by the platform. Takes the language part of a locale ("fr_FR", "pt-BR", "DE");
    // anything without two leading letters is refused (logged) and the old code kept.
    void setCurrentLanguageCode(const std::string& locale);

private:
    std::string languageCode_ = "en";
};

}  // namespace tide

/*
 * Checks that an Application registers itself as the global instance for as long as it lives,
 * which surface attributes it asks for by default, and how a locale string becomes a language
 * code.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/application.h"

namespace tide {
namespace {

class Game : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(Application, TheLatestLiveApplicationIsTheInstance) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        Game game;
        EXPECT_EQ(Application::getInstance(), &game);
        SurfaceAttributes surface = game.getSurfaceAttributes();
        EXPECT_EQ(surface.alpha, 8);
        EXPECT_EQ(surface.depth, 24);
        EXPECT_EQ(surface.stencil, 8);
    }
    // Leaving the scope destroys the game, and the instance must go back to null and not dangle.
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(Application, TheDeviceLanguageIsItsTwoLetterCode) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // The first row holds accepted codes: a region after '_' or '-' is dropped and capitals are
    // lowered. The second row holds four strings without a two-letter code. Each gives "en" and
    // one warning, hence the count of 4.
    const Case cases[] = {
        {"fr", "fr"}, {"fr_FR", "fr"}, {"pt-BR", "pt"}, {"DE", "de"},
        {"", "en"},   {"x", "en"},     {"eng", "en"},   {"1a", "en"},
    };
    testing::LogCapture logs;
    for (const Case& c : cases) {
        // A new Game for each case keeps the previous language from showing through.
        Game game;
        game.setCurrentLanguageCode(c.locale);
        EXPECT_EQ(game.getCurrentLanguageCode(), c.code) << '"' << c.locale << '"';
    }
    EXPECT_EQ(logs.count("is not a two-letter code"), 4u);
}

}  // namespace
}  // namespace tide

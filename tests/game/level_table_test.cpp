// The level table: a level the game does not ship, given one row and a scene, is reached from
// level selection and by the settings panel's arrows, and places its panel by its row.
#include <gtest/gtest.h>

#include <vector>

#include "DressupView.h"
#include "LevelScenes.h"
#include "LevelScreen.h"
#include "PanelLevel.h"
#include "ScreenMetrics.h"
#include "SettingPanel.h"
#include "menu_fixture.h"
#include "scene/menu_item.h"

namespace game_test {
namespace {

// The settings panel parks an arrow here when there is no level in that direction, so a test can
// tell a missing neighbour by position.
constexpr tide::Vec2 kOutOfSight{100000.0f, 100000.0f};

// The fifth level: nothing but its settings panel.
class PlaceholderLevel : public PanelLevel {
public:
    static constexpr int kNumber = 5;
    static PlaceholderLevel* create() { return tide::createInitialized<PlaceholderLevel>(); }
    static tide::Scene* scene() { return screenScene<PlaceholderLevel>(); }

    PlaceholderLevel() : PanelLevel(kNumber) {}
    // The base class has to be set up first; when it fails, no panel is added and the failure is
    // passed on.
    bool init() override {
        if (!PanelLevel::init()) return false;
        panel = addSettingPanel();
        return true;
    }

    // Null until init has run; the tests reach the arrows and the placement through it.
    SettingPanel* panel = nullptr;
};

class FifthLevel : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The shipped rows are copied and the new one goes at the end, so the dress-up stays the
        // fifth level's neighbour. The table must be in force before launch and before any screen
        // reads it.
        table.assign(levels().begin(), levels().end());
        // The last group places the panel: z-order 1234, scale 0.75, then y before x, so 380, 20
        // becomes the position (20, 380).
        table.push_back({PlaceholderLevel::kNumber, &PlaceholderLevel::scene, {"Level_1.png", {384, 130}, 0},
                         {1234, 0.75f, 380, 20}});
        playLevels(table);
        launch();
    }
    void TearDown() override {
        // Without this reset the five rows would still be in force for the next test, whose SetUp
        // would then copy five and add a sixth, and for the check of the shipped table.
        playLevels({});
        MenuTest::TearDown();
    }

    // Lets a transition of `seconds` run out, then gives the screen that arrived, or null when it
    // is of another kind.
    template <class Screen>
    Screen* arriveAfter(double seconds) {
        wait(seconds);
        return running<Screen>();
    }

    std::vector<Level> table;
};

TEST_F(FifthLevel, LevelSelectionShowsItsCardAndStartsIt) {
    show(LevelScreen::scene());
    LevelScreen* screen = running<LevelScreen>();
    ASSERT_NE(screen, nullptr);
    // Asserted, not just expected, because the next line reads index 4.
    ASSERT_EQ(screen->levelButtons.size(), 5u);
    tide::Sprite* card = screen->levelButtons[4];
    EXPECT_EQ(card->getPosition(), designPoint(384, 130));
    EXPECT_TRUE(shows(card, "Level_1.png"));

    tap(card);
    auto* level = arriveAfter<PlaceholderLevel>(1.0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->whichLevel, 5);
    EXPECT_EQ(level->panel->getLocalZOrder(), 1234) << "placed by its row";
    EXPECT_FLOAT_EQ(level->panel->getScaleY(), 0.75f);
    EXPECT_EQ(level->panel->getPosition(), tide::Vec2(20, 380));
}

TEST_F(FifthLevel, PanelArrowsLeadToItFromTheDressUpAndBack) {
    show(PlaceholderLevel::scene());
    auto* level = running<PlaceholderLevel>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->panel->nextButton->getPosition(), kOutOfSight) << "no sixth level";
    // The arrow has to be within reach, or the tap below would miss and the failure would show up
    // later as a wrong screen.
    ASSERT_NE(level->panel->prevButton->getPosition(), kOutOfSight);

    tap(level->panel->prevButton);
    auto* dressup = arriveAfter<DressupView>(0.7);
    ASSERT_NE(dressup, nullptr);
    ASSERT_EQ(dressup->setting_DV->nextButton->getPosition(), designPoint(952, 711))
        << "the dress-up is no longer the last level";

    tap(dressup->setting_DV->nextButton);
    level = arriveAfter<PlaceholderLevel>(0.7);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->whichLevel, 5);
}

// The arrows walk the levels by number: the shipped rows must count 1, 2, 3, 4 in order.
TEST(LevelTable, ShippedLevelsAreNumberedFromOneInOrder) {
    // No fixture is used here, so the table is read as the game itself gets it. Index 0 must hold
    // level 1 and index 3 level 4.
    std::span<const Level> shipped = levels();
    ASSERT_EQ(shipped.size(), 4u);
    for (std::size_t i = 0; i < shipped.size(); ++i) EXPECT_EQ(shipped[i].number, static_cast<int>(i) + 1);
}

}  // namespace
}  // namespace game_test

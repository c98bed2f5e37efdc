// The tall-screen layout on screens of every shape: on 16:9 the screens stand as their factors
// put them, and on any other shape they show the same picture, fitted to the screen, over a
// background that still covers it.
#include <gtest/gtest.h>

#include <string>

#include "DressupView.h"
#include "HairSalon.h"
#include "LanguageSelection.h"
#include "LevelScreen.h"
#include "Main_screen.h"
#include "MakeupView.h"
#include "PanelLevel.h"
#include "Phase5.h"
#include "ScreenMetrics.h"
#include "SettingPanel.h"
#include "scene/menu_item.h"
// after the engine headers it leans on
#include "menu_fixture.h"

namespace game_test {
namespace {

using tide::Size;
using tide::Vec2;

struct Shape {
    const char* name;
    Size frame;
    Vec2 squeeze;  // the narrowing and squashing it adds to the layout of 16:9
};

const Shape kShapes[] = {
    {"1080x1920", {1080, 1920}, {1.0f, 1.0f}},
    {"768x1024", {768, 1024}, {0.75f, 1.0f}},
    {"1080x2400", {1080, 2400}, {1.0f, 0.8f}},
    {"540x1170", {540, 1170}, {1.0f, 0.8205128f}},
};

// The screen layer on show, its full-screen background and the button nearest an edge of the
// screen, which must stay on it.
struct OnShow {
    tide::Node* layer;
    tide::Node* background;
    tide::Node* edgeButton;
};

tide::Node* edgeButton(Main_screen* menu) { return menu->musicButton; }
tide::Node* edgeButton(LevelScreen* levels) { return levels->languageButton; }
// A level's settings gear, at the top left.
tide::Node* edgeButton(PanelLevel* level) {
    for (const tide::RefPtr<tide::Node>& child : level->getChildren()) {
        if (auto* panel = dynamic_cast<SettingPanel*>(child.get())) return panel->gearButton;
    }
    return nullptr;
}

class TallScreen : public MenuTest {
public:  // the cases below name it through a member pointer
    template <class Screen>
    OnShow showScreen() {
        show(Screen::scene());
        Screen* screen = running<Screen>();
        if (!screen) return {};
        return {screen, screen->background, edgeButton(screen)};
    }

protected:
    // The pixels a unit of the node's space covers on the frame, across and up.
    Vec2 pixelsPerUnit(const tide::Node* node) const {
        tide::Size frame = director.getFrameSize();
        Vec2 across = node->convertToWorldSpace({1, 0}) - node->convertToWorldSpace({0, 0});
        Vec2 up = node->convertToWorldSpace({0, 1}) - node->convertToWorldSpace({0, 0});
        return {across.x * frame.width / 768.0f, up.y * frame.height / 1024.0f};
    }
    // The node's picture on the screen, in design units.
    static tide::Rect onScreen(const tide::Node* node) {
        Size size = node->getContentSize();
        Vec2 lowest = node->convertToWorldSpace({0, 0});
        Vec2 highest = node->convertToWorldSpace({size.width, size.height});
        return {lowest, Size(highest.x - lowest.x, highest.y - lowest.y)};
    }
    static bool coversTheScreen(const tide::Node* node) {
        tide::Rect picture = onScreen(node);
        return picture.getMinX() <= 0.0f && picture.getMinY() <= 0.0f && picture.getMaxX() >= 768.0f &&
               picture.getMaxY() >= 1024.0f;
    }
    // Whether a tap on the middle of the node lands on the screen.
    static bool tappable(const tide::Node* node) {
        tide::Rect picture = onScreen(node);
        return tide::Rect(0, 0, 768, 1024).containsPoint({picture.getMidX(), picture.getMidY()});
    }
};

TEST_F(TallScreen, EachShapeSqueezesTheLayoutOf16x9ToFitIt) {
    for (const Shape& shape : kShapes) {
        director.setView(tide::View::create("device", shape.frame));
        Vec2 squeeze = tallScreenSqueeze();
        EXPECT_FLOAT_EQ(squeeze.x, shape.squeeze.x) << shape.name;
        EXPECT_FLOAT_EQ(squeeze.y, shape.squeeze.y) << shape.name;
    }
}

struct ScreenCase {
    const char* name;
    float factor;  // the layer's vertical scale on 16:9
    OnShow (TallScreen::*show)();
};

TEST_F(TallScreen, EveryScreenShowsThePictureOf16x9OnEveryShape) {
    const ScreenCase screens[] = {
        {"main menu", 0.7f, &TallScreen::showScreen<Main_screen>},
        {"level selection", 0.7f, &TallScreen::showScreen<LevelScreen>},
        {"hair salon", 1.0f, &TallScreen::showScreen<HairSalon>},
        {"spa", 0.8f, &TallScreen::showScreen<Phase5>},
        {"makeup", 0.8f, &TallScreen::showScreen<MakeupView>},
        {"dress-up", 0.85f, &TallScreen::showScreen<DressupView>},
    };
    launch();
    for (const Shape& shape : kShapes) {
        director.setView(tide::View::create("device", shape.frame));
        for (const ScreenCase& screen : screens) {
            SCOPED_TRACE(std::string(screen.name) + " on " + shape.name);
            OnShow onShow = (this->*screen.show)();
            ASSERT_NE(onShow.layer, nullptr);
            EXPECT_FLOAT_EQ(onShow.layer->getScaleX(), shape.squeeze.x);
            EXPECT_FLOAT_EQ(onShow.layer->getScaleY(), screen.factor * shape.squeeze.y);
            // A unit of the layer is as many pixels high, for one across, as on 16:9: exact fit
            // stretches it there by 4/3 and the factor takes that back.
            Vec2 pixels = pixelsPerUnit(onShow.layer);
            EXPECT_NEAR(pixels.y / pixels.x, screen.factor * 4.0f / 3.0f, 1e-4f);
            EXPECT_TRUE(coversTheScreen(onShow.background));
            ASSERT_NE(onShow.edgeButton, nullptr);
            EXPECT_TRUE(tappable(onShow.edgeButton));
        }
    }
}

TEST_F(TallScreen, TheLanguagePopupShadesTheWholeScreenAndKeepsItsBox) {
    launch();
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        director.setView(tide::View::create("device", shape.frame));
        show(Main_screen::scene());
        auto* menu = running<Main_screen>();
        ASSERT_NE(menu, nullptr);
        menu->MultiCall();
        auto* popup = dynamic_cast<LanguageSelection*>(menu->getChildByTag(LanguageSelection::kPopupTag));
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(coversTheScreen(popup->popupBackground));
        const tide::Node* box = nullptr;
        for (const tide::RefPtr<tide::Node>& child : popup->popupBackground->getChildren()) {
            if (shows(child.get(), "PopUp_Box.png")) box = child.get();
        }
        ASSERT_NE(box, nullptr);
        Vec2 pixels = pixelsPerUnit(box);
        EXPECT_NEAR(pixels.y / pixels.x, 0.7f * 4.0f / 3.0f, 1e-4f) << "the box is drawn as on 16:9";
    }
}

}  // namespace
}  // namespace game_test

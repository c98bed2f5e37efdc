/*
 * Drives a menu with a single image item by sending touches through the director's event
 * dispatcher, as a finger would. The fixture centres the menu in the window and places the item
 * 100 above it; the item's callback records its sender in a list that the tests read to see
 * whether a tap counted. Which of the item's images is visible tells the rest of the story, and
 * the last test leaves touches aside to check how opacity and colour pass down the tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "input/event_dispatcher.h"
#include "input/touch_listener.h"
#include "scene/menu.h"
#include "scene/menu_item.h"
#include "scene/sprite.h"

namespace tide {
namespace {

class MenuTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        addImageFile("play.png", 100, 50);
        addImageFile("play_on.png", 100, 50);
        addImageFile("play_off.png", 100, 50);
        addImageFile("wide.png", 300, 50);
        scene = runScene();
        item = MenuItemImage::create("play.png", "play_on.png", "play_off.png",
                                     [this](Ref* sender) { activated.push_back(sender); });
        item->setPosition(0, 100);  // relative to the menu at the window's centre
        menu = Menu::create(item, nullptr);
        scene->addChild(menu);
    }
    void touch(TouchPhase phase, Vec2 at) { director.getEventDispatcher().dispatchTouch(phase, 0, at); }
    void tap(Vec2 at) {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }
    // Gives the first visible image in the order normal, selected, disabled, or null when none is.
    // The null check is needed because an item can be without one of its images.
    Node* shownImage() const {
        for (Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
            if (image && image->isVisible()) return image;
        }
        return nullptr;
    }

    Scene* scene = nullptr;
    Menu* menu = nullptr;
    MenuItemImage* item = nullptr;
    std::vector<Ref*> activated;
    // The item's centre is (384, 612) and its image reaches 50 sideways and 25 up and down. This
    // point is 40 and 20 away, so inside; the next is 60 to the right, so just outside.
    const Vec2 onItem{384 + 40, 512 + 100 + 20};
    const Vec2 offItem{384 + 60, 512 + 100};
};

TEST_F(MenuTest, ATapThatEndsOnTheItemActivatesItAndIsSwallowed) {
    int behind = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // The comma expression counts the touch and then returns true to claim it. Only Began is
    // counted, so a tap adds one.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++behind, true; };
    // Tied to the scene, which is the menu's parent, the listener comes after the menu in line for
    // a touch.
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);

    EXPECT_EQ(menu->getPosition(), (Vec2{384, 512}));
    tap(onItem);
    EXPECT_EQ(activated, std::vector<Ref*>{item});
    EXPECT_EQ(behind, 0);
    tap(offItem);
    EXPECT_EQ(activated.size(), 1u);
    EXPECT_EQ(behind, 1);  // not claimed by the menu
}

TEST_F(MenuTest, TheSelectedImageFollowsTheFingerAndLiftingElsewhereDoesNothing) {
    EXPECT_EQ(shownImage(), item->getNormalImage());
    touch(TouchPhase::Began, onItem);
    EXPECT_EQ(shownImage(), item->getSelectedImage());
    touch(TouchPhase::Moved, offItem);
    EXPECT_EQ(shownImage(), item->getNormalImage());
    touch(TouchPhase::Moved, onItem);
    EXPECT_EQ(shownImage(), item->getSelectedImage());
    // The last move was on the item, so its selected image is showing; the position of the lift
    // alone must prevent activation.
    touch(TouchPhase::Ended, offItem);
    EXPECT_EQ(shownImage(), item->getNormalImage());
    EXPECT_TRUE(activated.empty());
}

TEST_F(MenuTest, DisabledHiddenAndScaledAwayItemsAreNeverHit) {
    struct Case {
        const char* what;
        void (*change)(Menu*, MenuItemImage*);
        void (*undo)(Menu*, MenuItemImage*);
    };
    // The lambdas capture nothing, so they convert to the plain function pointers of Case. A scale
    // of 0 squeezes the item to a point and has no inverse to map a touch back through.
    const Case cases[] = {
        {"disabled item", [](Menu*, MenuItemImage* i) { i->setEnabled(false); },
         [](Menu*, MenuItemImage* i) { i->setEnabled(true); }},
        {"hidden item", [](Menu*, MenuItemImage* i) { i->setVisible(false); },
         [](Menu*, MenuItemImage* i) { i->setVisible(true); }},
        {"item at scale 0", [](Menu*, MenuItemImage* i) { i->setScale(0); },
         [](Menu*, MenuItemImage* i) { i->setScale(1); }},
        {"disabled menu", [](Menu* m, MenuItemImage*) { m->setEnabled(false); },
         [](Menu* m, MenuItemImage*) { m->setEnabled(true); }},
        {"hidden parent", [](Menu* m, MenuItemImage*) { m->getParent()->setVisible(false); },
         [](Menu* m, MenuItemImage*) { m->getParent()->setVisible(true); }},
        {"menu at scale 0", [](Menu* m, MenuItemImage*) { m->setScale(0); },
         [](Menu* m, MenuItemImage*) { m->setScale(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(menu, item);
        tap(onItem);
        EXPECT_TRUE(activated.empty());
        c.undo(menu, item);
        // The same tap must work once the change is undone, which proves that the change alone
        // blocked it. Clearing the list then gives the next case an empty start.
        tap(onItem);
        EXPECT_EQ(activated.size(), 1u);
        activated.clear();
    }
    item->setEnabled(false);
    EXPECT_EQ(shownImage(), item->getDisabledImage());
}

TEST_F(MenuTest, ImagesCanBeReplacedWhileRunning) {
    item->setNormalImage("wide.png");
    EXPECT_EQ(item->getContentSize(), (Size{300, 50}));
    EXPECT_EQ(shownImage(), item->getNormalImage());
    // Still three children: the old normal image was removed, not left beneath the new one.
    EXPECT_EQ(item->getChildrenCount(), 3u);
    // 140 from the centre lies within the new half width of 150 but beyond the old one of 50, so
    // the touch area must have grown too.
    tap({384 + 140, 512 + 100});  // only on the wider image
    EXPECT_EQ(activated.size(), 1u);
    item->setSelectedImage("");
    touch(TouchPhase::Began, onItem);
    EXPECT_EQ(shownImage(), item->getNormalImage());  // no selected image: the normal one stays
    EXPECT_EQ(item->getChildrenCount(), 2u);
}

TEST_F(MenuTest, MenusCascadeOpacityAndColourToTheirImages) {
    menu->setOpacity(128);
    menu->setColor({255, 0, 0});
    EXPECT_EQ(item->getNormalImage()->getDisplayedOpacity(), 128);
    EXPECT_EQ(item->getNormalImage()->getDisplayedColor(), (Color3B{255, 0, 0}));
    item->setOpacity(128);
    // Opacities multiply down the tree: 128 * 128 / 255 is 64 in whole numbers. The image's own
    // opacity stays 255, so only the displayed value changes.
    EXPECT_EQ(item->getNormalImage()->getDisplayedOpacity(), 64);
    EXPECT_EQ(item->getNormalImage()->getOpacity(), 255);

    // A plain node does not cascade.
    Node* plain = Node::create();
    Sprite* sprite = Sprite::create("play.png");
    plain->addChild(sprite);
    plain->setOpacity(10);
    EXPECT_EQ(sprite->getDisplayedOpacity(), 255);
    // Switching the cascade on applies the opacity already set, with no further setOpacity call.
    plain->setCascadeOpacityEnabled(true);
    EXPECT_EQ(sprite->getDisplayedOpacity(), 10);
}

}  // namespace
}  // namespace tide

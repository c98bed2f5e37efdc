// The wardrobe: her full figure wearing the studio's makeup, the hand jewellery's two halves,
// the background button, the done button and its finished look, the photo for the host, the
// eyes over the right-hand strip, and the look carried from the studio and cleared by the
// main menu, the hair salon and the spa.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DressupView.h"
#include "IrisTransition.h"
#include "LevelScenes.h"
#include "LevelScreen.h"
#include "Main_screen.h"
#include "MakeupView.h"
#include "ParticleSetup.h"
#include "ScreenClassification.h"
#include "ScreenMetrics.h"
#include "item_level_fixture.h"
#include "scene/menu_item.h"

namespace game_test {
namespace {

using enum DressupView::Category;
using enum DressupView::MakeupShown;

const char* const kFinishedVoice = "10 I LOOK BEAUTIFUL AND LOVE TO SEE MYSELF.mp3";
// Compared with the whole journal, so the file must be written first, the host called second, and
// nothing else recorded. Tests that use it clear the journal just before the tap on a share
// button.
const Journal kShared = {"write Image_Save.png", "host Bridge.SaveImageAndroidJNI(Ljava/lang/String;)V [Image_Save.png]"};

class DressupViewTest : public ItemLevelTest {
protected:
    static constexpr double kOpeningLock = 2.92;  // to the frame after the greeting, 1.0 + 1.9 s

    // Waits out the greeting's touch lock, since a tap made before then would not be taken.
    DressupView* enter() {
        DressupView* level = open<DressupView>();
        wait(kOpeningLock);
        return level;
    }
    // Puts on an item the way a player does. The tool is tapped only when its category is not the
    // current one, and the page lock is waited out before the item is tapped. Choosing an item
    // that is already worn takes it off again, as the hand and crown tests show by tapping twice.
    void choose(DressupView* level, int category, int item) {
        if (level->currentTool != category) {
            tap(level->tools[category]);
            wait(kPageLock);
        }
        tapItem(level, item);
    }
    // Presses the done button once and waits until the big celebration has started. The button
    // must not be tapped again by a test that wants to stay here, because in the finished look it
    // leads to level selection.
    void finish(DressupView* level) {
        tap(level->doneButton);
        wait(0.5);
    }
};

struct PlainPart {
    const char* name;
    // A plain function pointer, which the capture-free lambdas in the table convert to. It takes
    // the level so that wardrobe parts and makeup parts can be looked up in the same way.
    tide::Sprite* (*part)(const DressupView*);
    const char* image;  // what the part is made with
    bool visible;
};

// `half` matters for Hand, where 0 is the back image and 1 the front one; the other categories are
// looked up with the default 0.
tide::Sprite* wardrobePart(const DressupView* level, int category, int half = 0) { return level->partOf(category, half); }

TEST_F(DressupViewTest, OpensInHerPlainClothesWithEveryToolShown) {
    DressupView* level = enter();
    const PlainPart parts[] = {
        {"hair", [](const DressupView* l) { return wardrobePart(l, Hair); }, "defualt_hair.png", true},
        {"necklace", [](const DressupView* l) { return wardrobePart(l, Necklace); }, "Use_Necklaces_1.png", false},
        {"top", [](const DressupView* l) { return wardrobePart(l, Top); }, "default_Top.png", true},
        {"tail", [](const DressupView* l) { return wardrobePart(l, Tail); }, "default_Tail.png", true},
        {"hand, back", [](const DressupView* l) { return wardrobePart(l, Hand, 0); }, "defaullt_Use_HandBack.png", true},
        {"hand, front", [](const DressupView* l) { return wardrobePart(l, Hand, 1); }, "default_Use_HandFront.png", true},
        {"crown", [](const DressupView* l) { return wardrobePart(l, Crown); }, "Use_Crown_1.png", false},
        {"eyes", [](const DressupView* l) { return l->makeupParts[EyeColour]; }, "Eye_defualt.png", true},
        {"lips", [](const DressupView* l) { return l->makeupParts[Lips]; }, "defualt_Lips.png", true},
        {"lashes", [](const DressupView* l) { return l->makeupParts[Eyelashes]; }, "Eyelash_defualt.png", true},
        {"earrings", [](const DressupView* l) { return l->makeupParts[Earrings]; }, "Use_Earing_1.png", false},
        {"eyeshadow", [](const DressupView* l) { return l->makeupParts[Eyeshadow]; }, "Use_Eyeshadow_1.png", false},
        {"blush", [](const DressupView* l) { return l->makeupParts[Blush]; }, "Use_Blush_1.png", false},
        {"sticker", [](const DressupView* l) { return l->makeupParts[FaceSticker]; }, "Use_FaceSticker_1.png", false},
    };
    // Hidden parts are checked for their image too: a part with no plain version, such as the
    // crown or the blush, is made with item 1 and kept invisible until something is chosen.
    for (const PlainPart& p : parts) {
        EXPECT_TRUE(shows(p.part(level), p.image)) << p.name;
        EXPECT_EQ(p.part(level)->isVisible(), p.visible) << p.name;
    }
    EXPECT_EQ(level->whichLevel, 4);
    EXPECT_TRUE(shows(level->background, "Drsp_Bg_1.png"));
    EXPECT_EQ(level->upArrow->getOpacity(), 150);
    EXPECT_FALSE(level->doneMode);
    EXPECT_TRUE(drawn(level->doneButton));
    EXPECT_FALSE(drawn(level->shareButton));
    EXPECT_GT(level->tools[Hair]->getNumberOfRunningActions(), 0u) << "the current tool wobbles";
    // Tools are numbered from 1, as the categories are, so index 0 is not looked at.
    for (int c = 1; c <= DressupView::kCategories; ++c) {
        EXPECT_TRUE(drawn(level->tools[c])) << "tool " << c;
        // The tools stand in a column 120 design points apart: tool 1 at 713 + 150 = 863, tool 2
        // at 743, and so on downwards.
        float lifted = 713.0f - 120.0f * static_cast<float>(c - 1) + 150.0f;
        EXPECT_EQ(level->tools[c]->getPosition(), designPoint(84, lifted)) << "150 points higher on a tall screen";
    }
    EXPECT_EQ(level->doneButton->getPosition(), designPoint(152, 994));
    EXPECT_EQ(level->shareButton->getPosition(), designPoint(71, 1100));
}

TEST_F(DressupViewTest, WearsTheStudiosMakeupDrawnForHerFullFigure) {
    // One row ties a global choice to the sprite that must show it. `global` points into the
    // shared look, so the same table first sets the choices and then checks the result.
    struct Kept {
        int* global;
        int item;
        DressupView::MakeupShown part;
        const char* image;
    };
    const Kept kept[] = {
        {&look.EyeBallFlag, 6, EyeColour, "Use_Eye_6.png"},       {&look.LipFlag, 3, Lips, "Use_Lips_3.png"},
        {&look.EyeLashFlag, 2, Eyelashes, "Use_Eyelash_2.png"},   {&look.EaringFlag, 9, Earrings, "Use_Earing_9.png"},
        {&look.EyeShadowFlag, 4, Eyeshadow, "Use_Eyeshadow_4.png"}, {&look.BlushFlag, 10, Blush, "Use_Blush_10.png"},
        {&look.FaceStickerFlag, 1, FaceSticker, "Use_FaceSticker_1.png"},
    };
    // The choices are made in the callback handed to openWith because the view has to find them
    // when it is built. For example, EyeBallFlag = 6 must come out as Use_Eye_6.png without a tap.
    DressupView* level = openWith<DressupView>([&kept] {
        for (const Kept& k : kept) *k.global = k.item;
        look.HairFlag = 8;
        look.HandFlag = 2;
    });
    for (const Kept& k : kept) {
        EXPECT_TRUE(shows(level->makeupParts[k.part], k.image)) << k.image;
        EXPECT_TRUE(level->makeupParts[k.part]->isVisible()) << k.image;
    }
    EXPECT_TRUE(shows(level->partOf(Hair), "Use_Hair_8.png")) << "the studio's hair, from the wardrobe's images";
    EXPECT_TRUE(shows(level->partOf(Hand, 0), "Use_HandBack_2.png"));
    // A single flag dresses both halves: HandFlag 2 gives the back and the front image numbered 2.
    EXPECT_TRUE(shows(level->partOf(Hand, 1), "Use_HandFront_2.png"));
    // The view's own record must agree with the globals, or the item worn from the studio would
    // not count as the chosen one here.
    EXPECT_EQ(level->chosenItem[Hair], 8);
    EXPECT_EQ(level->chosenItem[Hand], 2);
}

TEST_F(DressupViewTest, HandJewelleryChangesBothHalvesAndComesOffWhole) {
    DressupView* level = enter();
    choose(level, Hand, 4);
    EXPECT_EQ(look.HandFlag, 4);
    EXPECT_TRUE(shows(level->partOf(Hand, 0), "Use_HandBack_4.png"));
    EXPECT_TRUE(shows(level->partOf(Hand, 1), "Use_HandFront_4.png"));
    // The hand has two sprites but one burst, placed at the back half.
    EXPECT_EQ(level->celebration->burstPoint, level->partOf(Hand, 0)->getPosition());
    EXPECT_LT(level->partOf(Hand, 0)->getLocalZOrder(), level->partOf(Hand, 1)->getLocalZOrder());

    // A second tap on the worn item takes it off. Both halves then return to their plain images
    // rather than disappearing, and the flag goes back to 0.
    tapItem(level, 4);
    EXPECT_EQ(look.HandFlag, 0);
    EXPECT_TRUE(shows(level->partOf(Hand, 0), "defaullt_Use_HandBack.png"));
    EXPECT_TRUE(shows(level->partOf(Hand, 1), "default_Use_HandFront.png"));
}

TEST_F(DressupViewTest, BackgroundButtonWalksTheFourScenesAndRestsBriefly) {
    DressupView* level = enter();
    // Starting from scene 1, four taps give 2, 3, 4 and then 1 again, so the wrap from the last
    // scene to the first is covered.
    for (int expected : {2, 3, 4, 1}) {
        tap(level->backgroundButton);
        EXPECT_EQ(level->backgroundIndex, expected);
        EXPECT_TRUE(shows(level->background, "Drsp_Bg_" + std::to_string(expected) + ".png"));
        tap(level->backgroundButton);  // within its 0.22 s rest
        EXPECT_EQ(level->backgroundIndex, expected);
        // Lets the button's rest run out; without this wait the next tap in the loop would be
        // ignored like the one above.
        wait(0.22);
    }
}

TEST_F(DressupViewTest, DoneBeforeAnyChoiceStillFinishesTheLook) {
    DressupView* level = enter();
    // Drops the greeting and anything else heard so far, so the counts below cover only what the
    // done button causes.
    audio.plays.clear();
    tap(level->doneButton);
    EXPECT_TRUE(level->doneMode);
    EXPECT_EQ(effectsPlayed(kFinishedVoice), 1u);
    // Trying every category leaves this entry at 2, as
    // TryingEveryWardrobeCategoryMakesTheDoneButtonPulse shows. Done moves it on to 3, even when
    // nothing has been chosen.
    EXPECT_EQ(level->categoryUsed[1], 3) << "the invitation to finish can no longer start";
    EXPECT_EQ(level->categoryUsed[2], 3);
    EXPECT_TRUE(shows(level->doneButton, "Setting_menu.png")) << "it leads home now";
    // The finished look's places are compared as plain coordinates, while the opening ones go
    // through designPoint. Mixing the two up would put the buttons elsewhere on a stretched
    // screen.
    EXPECT_EQ(level->doneButton->getPosition(), tide::Vec2(700, 1001));
    EXPECT_EQ(level->shareButton->getPosition(), tide::Vec2(71, 1000));
    EXPECT_TRUE(drawn(level->shareButton));
    EXPECT_GT(level->doneButton->getNumberOfRunningActions(), 0u) << "it pulses from the first press on";
    SettingPanel* panel = level->setting_DV;
    for (tide::MenuItem* item : {panel->gearButton, panel->prevButton}) EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(drawn(level->rightPanel));
    EXPECT_FALSE(drawn(level->thumbs[Hair][1]));
    for (int c = 1; c <= DressupView::kCategories; ++c) EXPECT_FALSE(drawn(level->tools[c])) << "tool " << c;

    EXPECT_EQ(effectsPlayed("PARTICLE.mp3"), 0u) << "the big celebration comes half a second later";
    wait(0.5);
    EXPECT_EQ(effectsPlayed("PARTICLE.mp3"), 1u);
    EXPECT_EQ(level->celebration->phaseBurst, 1);
    EXPECT_EQ(level->celebration->burstPoint, designPoint(512, 384));
}

TEST_F(DressupViewTest, FinishedLookIgnoresThePanelsButTheEyesStillFollow) {
    DressupView* level = enter();
    finish(level);
    audio.plays.clear();
    for (tide::Sprite* target : {level->downArrow, level->tools[Top], level->thumbs[Hair][2], level->backgroundButton}) {
        tap(target);
        // Waiting after each tap makes sure that the next one is refused because of the finished
        // look and not because of a touch lock left by the tap before.
        wait(kItemLock);
    }
    EXPECT_TRUE(audio.plays.empty());
    // One check for each tapped target: the page for the arrow, the shown category for the tool,
    // the hair flag for the thumb and the scene number for the background button.
    EXPECT_EQ(level->VisiblePart, 1);
    EXPECT_EQ(level->whichThumb, Hair);
    EXPECT_EQ(look.HairFlag, 0);
    EXPECT_EQ(level->backgroundIndex, 1);

    // The flag after each point tells whether the eyes should follow a touch there. The item panel
    // is hidden by now, yet its area still leaves them at rest.
    expectEyes(level, {300, 500}, 0.0075f,
               {{"her tail", {360, 300}, true}, {"where the item panel was", {690, 500}, false}});
}

TEST_F(DressupViewTest, TryingEveryWardrobeCategoryMakesTheDoneButtonPulse) {
    DressupView* level = enter();
    // Uses item c in category c. Hair is already current, so the first round taps no tool. With
    // one category left untried the button must still be at rest.
    for (int c = 1; c < DressupView::kCategories; ++c) choose(level, c, c);  // all but the crown
    EXPECT_EQ(level->doneButton->getNumberOfRunningActions(), 0u);
    choose(level, Crown, 10);
    EXPECT_EQ(level->doneButton->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(level->categoryUsed[1], 2);
    EXPECT_EQ(level->setting_DV->nextButton->getNumberOfRunningActions(), 0u) << "the settings panel is not asked";
    // The pulse starts after a pause, so the scale is sampled on each of 90 frames, 1.5 s in all,
    // and the largest value is kept. A single reading could fall outside the swell.
    float largest = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        director.stepFrames(1);
        largest = std::max(largest, level->doneButton->getScaleX());
    }
    EXPECT_NEAR(largest, 1.1f * PX(), 1e-4) << "after a second's wait it swells";
}

TEST_F(DressupViewTest, PhotoIsAJpegWithoutTheButtonsHandedToTheHostOnceWritten) {
    DressupView* level = enter();
    choose(level, Top, 5);
    finish(level);
    // Clears the records after the look is finished, so that the journal, the captured textures
    // and the formats describe the photo alone.
    journal.clear();
    capture.capturedTextures.clear();
    photoCodec.formats.clear();
    tap(level->shareButton);

    EXPECT_EQ(journal, kShared) << "the host hears of the photo once it is written";
    // The file name ends in .png although the data is encoded as JPEG. The name is also what the
    // host receives, so both sides of kShared depend on it.
    EXPECT_EQ(photoCodec.formats, std::vector<tide::ImageFormat>{tide::ImageFormat::JPEG});
    EXPECT_EQ(files.readFile("/data/Image_Save.png"), "PICTURE 1080 1920") << "the screen's own pixels";
    EXPECT_TRUE(capture.captured(level->partOf(Top)));
    EXPECT_TRUE(capture.captured(level->background));
    // The two buttons are on the screen before and after the tap, so they have to be hidden for
    // the capture itself and then shown again.
    EXPECT_FALSE(capture.captured(level->doneButton));
    EXPECT_FALSE(capture.captured(level->shareButton));
    EXPECT_TRUE(drawn(level->doneButton)) << "both are back after the photo";
    EXPECT_TRUE(drawn(level->shareButton));
}

TEST_F(DressupViewTest, PhotoThatCannotBeWrittenIsNotOfferedToTheHost) {
    DressupView* level = enter();
    finish(level);
    // Refused only from here on, so opening the level and finishing the look run as usual and the
    // photo is the write that fails.
    files.refuseWrites = true;
    tide::LogCapture log;
    tap(level->shareButton);
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 0u);
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"Image_Save.png", "nothing is shared"}));
    // The button has to come back on the failure path as well, or the player could not try again.
    EXPECT_TRUE(drawn(level->shareButton));
}

TEST_F(DressupViewTest, SettingPanelSharesHerWithoutThePanelsOrTheDoneButton) {
    DressupView* level = enter();
    SettingPanel* panel = level->setting_DV;
    tap(panel->gearButton);
    // Gives the panel time to open before its share button is tapped.
    wait(1.0);
    journal.clear();
    capture.capturedTextures.clear();
    tap(panel->shareButton);
    EXPECT_EQ(journal, kShared);
    EXPECT_TRUE(capture.captured(level->partOf(Tail)));
    // This picture is taken while she is still being dressed, so the panel, the tools and the
    // thumbs must be hidden as well, which the finished look has already done for its own photo.
    for (tide::Sprite* left :
         {level->doneButton, level->rightPanel, level->backgroundButton, level->tools[Hair], level->thumbs[Hair][1]}) {
        EXPECT_FALSE(capture.captured(left));
        EXPECT_TRUE(drawn(left)) << "back after the picture";
    }
    // Sharing from the settings panel must not finish the look as a side effect.
    EXPECT_FALSE(level->doneMode);
}

// Done pressed while a cheer is heard, within its time or just after it (a cheer's file may
// outlast its time): she says her closing line alone.
class DoneDuringACheer : public DressupViewTest, public ::testing::WithParamInterface<double> {};

TEST_P(DoneDuringACheer, StopsItBeforeHerClosingLine) {
    DressupView* level = enter();
    audio.plays.clear();
    choose(level, Hair, 2);
    // A choice may play more than one sound and the cheer can be any voice in the list, so it is
    // searched for by file name.
    auto cheer = std::find_if(audio.plays.begin(), audio.plays.end(), [](const auto& play) {
        return std::find(std::begin(kCheerVoices), std::end(kCheerVoices), play.file) != std::end(kCheerVoices);
    });
    ASSERT_NE(cheer, audio.plays.end());
    // Keeps the id rather than the iterator, because the done button adds to `plays` and could
    // leave the iterator invalid.
    const tide::SoundId cheerId = cheer->id;
    wait(GetParam());
    tap(level->doneButton);
    // Makes sure that the last sound is her closing line before its id is used in the next check.
    ASSERT_EQ(audio.plays.back().file, kFinishedVoice);
    EXPECT_TRUE(audio.isEffectPlaying(audio.plays.back().id));
    EXPECT_FALSE(audio.isEffectPlaying(cheerId)) << "two voices at once";
}

// 0.0 presses Done straight after the choice, while the cheer is in its time; 1.2 presses it just
// after that time, when the file may still be sounding.
INSTANTIATE_TEST_SUITE_P(SecondsAfterTheChoice, DoneDuringACheer, ::testing::Values(0.0, 1.2));

TEST_F(DressupViewTest, FirstTouchWaitsForTheGreetingToEnd) {
    DressupView* level = expectGreetingHeardWhole<DressupView>("IT'S TIME FOR DRESS UP.mp3");
    tap(level->tools[Top]);
    EXPECT_EQ(level->currentTool, Top) << "and takes the first tap after it";
}

TEST_F(DressupViewTest, DoneInTheFinishedLookLeadsToLevelSelection) {
    DressupView* level = enter();
    finish(level);
    tap(level->doneButton);
    EXPECT_TRUE(level->isTouchLocked());
    // During the change of scene the transition itself is the running scene, so it can be examined
    // here; LevelScreen takes over once its 0.5 s have passed.
    auto* iris = dynamic_cast<IrisTransition*>(director.getRunningScene());
    ASSERT_NE(iris, nullptr);
    EXPECT_FLOAT_EQ(iris->getDuration(), 0.5f);
    wait(0.5);
    EXPECT_NE(running<LevelScreen>(), nullptr);
}

// The box `node`'s picture covers on the screen, through every squashed layer above it.
tide::Rect onScreen(const tide::Node* node) {
    tide::Size size = node->getContentSize();
    tide::Vec2 a = node->convertToWorldSpace({0, 0});
    tide::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    // The smaller corner and the absolute differences keep the size positive even if a layer above
    // mirrors the node: corners at x 120 and 80 give x 80 and width 40.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

// Side by side at the top left of the tall screen: a tap on the one must never land on the other.
TEST_F(DressupViewTest, DoneButtonStandsClearOfTheSettingPanelsPreviousArrow) {
    DressupView* level = enter();
    // The two buttons are neighbours only in the tall layout, so on another screen class the test
    // would prove nothing.
    ASSERT_TRUE(screenClass.isIphone5);
    tide::Rect done = onScreen(level->doneButton);
    tide::Rect previous = onScreen(level->setting_DV->prevButton);
    EXPECT_FALSE(done.intersectsRect(previous))
        << "done from x " << done.getMinX() << ", the arrow up to x " << previous.getMaxX();
}

TEST_F(DressupViewTest, CrownTakenOffIsGoneNextVisit) {
    DressupView* level = enter();
    choose(level, Crown, 3);
    EXPECT_TRUE(level->partOf(Crown)->isVisible());
    // The crown's choice is kept in HairBandFlag, so that is the global to follow when its saving
    // or clearing changes.
    EXPECT_EQ(look.HairBandFlag, 3);
    tapItem(level, 3);
    EXPECT_EQ(look.HairBandFlag, 0);
    // Builds a second view, which knows the crown only from the global flag. The hidden sprite
    // therefore shows that taking it off was saved, not just drawn.
    show(DressupView::scene());
    EXPECT_FALSE(running<DressupView>()->partOf(Crown)->isVisible());
}

TEST_F(DressupViewTest, EyesStayPutOverTheRightHandStrip) {
    DressupView* level = enter();
    expectEyes(level, {300, 500}, 0.0075f,
               {{"her tail", {360, 300}, true},
                {"the tools", {84, 600}, true},
                {"the item panel", {690, 500}, false},
                {"the strip below the panel", {660, 190}, false}});
}

TEST_F(DressupViewTest, MakeupChosenInTheStudioComesAlongAndTheMainMenuClearsIt) {
    MakeupView* studio = openWith<MakeupView>([] {});
    wait(4.35);  // the studio's greeting
    tapItem(studio, 2);  // hair 2
    // Two page turns, each followed by its lock, come before the tap on the lips tool; `page` only
    // counts them.
    for (int page = 2; page <= 3; ++page) {
        tap(studio->nextButton);
        wait(kPageLock);
    }
    tap(studio->tools[MakeupView::Lips]);
    wait(kPageLock);
    tapItem(studio, 3);  // lips 3
    tap(studio->settingPanel->nextButton);
    // Both waits are needed before the wardrobe is the running scene; asking for it sooner would
    // give null below.
    wait(0.2 + 0.5);

    DressupView* level = running<DressupView>();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(shows(level->makeupParts[Lips], "Use_Lips_3.png"));
    EXPECT_TRUE(shows(level->partOf(Hair), "Use_Hair_2.png"));

    show(Main_screen::scene());
    show(DressupView::scene());
    // The scene was built anew, so the old pointer must not be used for these checks.
    level = running<DressupView>();
    EXPECT_TRUE(shows(level->makeupParts[Lips], "defualt_Lips.png"));
    EXPECT_TRUE(shows(level->partOf(Hair), "defualt_hair.png"));
}

class LookClearedBy : public DressupViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(LookClearedBy, TheHairSalonAndTheSpa) {
    // Sets choices from both the studio and the wardrobe, since a level that clears the look must
    // clear either kind.
    openWith<DressupView>([] {
        look.LipFlag = 3;
        look.HairFlag = 2;
        look.HairBandFlag = 5;
        look.TailFlag = 7;
    });
    show(levelScene(GetParam()));
    // Checked while the other level is showing, so the clearing is known to come from it and not
    // from the wardrobe opened next.
    for (int* choice : {&look.LipFlag, &look.HairFlag, &look.HairBandFlag, &look.TailFlag}) EXPECT_EQ(*choice, 0);
    show(DressupView::scene());
    EXPECT_TRUE(shows(running<DressupView>()->makeupParts[Lips], "defualt_Lips.png"));
}

INSTANTIATE_TEST_SUITE_P(Levels, LookClearedBy, ::testing::Values(kHairSalonLevel, kSpaLevel));

}  // namespace
}  // namespace game_test

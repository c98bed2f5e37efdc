// The makeup studio: her face as the globals left it, the paged panels, putting makeup on and
// taking it off with the cheer voices, the complete look, the eyes, the locks, the back key
// and the settings panel's share.
#include <gtest/gtest.h>

#include "IrisTransition.h"
#include "ItemPart.h"
#include "LevelScreen.h"
#include "MakeupView.h"
#include "ParticleSetup.h"
#include "ScreenMetrics.h"
#include "item_level_fixture.h"
#include "scene/menu_item.h"

namespace game_test {
namespace {

using enum MakeupView::Category;

const char* const kTapSound = "Other button.mp3";
// The space before the extension belongs to the file name and must stay, as sounds are matched by
// their exact name.
const char* const kGreeting = "I WANT TO LOOK BEAUTIFUL CAN YOU HELP FOR MAKE UP .mp3";

class MakeupViewTest : public ItemLevelTest {
protected:
    static constexpr double kOpeningLock = 4.35;  // to the frame after the greeting, 1.0 + 3.34 s

    // Most tests start here, past the greeting, when taps are accepted. Tests about the opening
    // itself call open instead.
    MakeupView* enter() {
        MakeupView* level = open<MakeupView>();
        wait(kOpeningLock);
        return level;
    }
    // Makes `category` current: the tool panel paged to its tool, and the tool tapped.
    void chooseTool(MakeupView* level, int category) {
        // Tools sit two to a page and count from 1, so integer division gives the page: 1 and 2
        // give page 1, 3 and 4 page 2, 7 and 8 page 4.
        int page = (category + 1) / 2;
        // Three turns reach any of the four pages from any other. The bound also ends the loop
        // when an arrow does not answer, and the check below then reports the wrong page.
        for (int turns = 0; turns < 3 && level->PageCounter != page; ++turns) {
            tap(level->PageCounter < page ? level->nextButton : level->prevButton);
            // Touches rest while a page turns; without this wait the next tap would be lost.
            wait(kPageLock);
        }
        // A failure here leaves only this helper, not the test that called it, so further failures
        // may follow from the same cause.
        ASSERT_EQ(level->PageCounter, page);
        // The current tool ignores its tap, so tapping it again would achieve nothing.
        if (level->currentTool != category) {
            tap(level->tools[category]);
            wait(kPageLock);
        }
    }
    // This works as a switch: choosing the item that is already on takes it off. Tests that want
    // an item on must pick one that is not applied yet.
    void choose(MakeupView* level, int category, int item) {
        chooseTool(level, category);
        tapItem(level, item);
    }
    // An action running on the node is taken as the wobble, so this holds for tools and thumbnails
    // that have no other action under way at that moment.
    bool wobbles(const tide::Node* node) const { return node->getNumberOfRunningActions() > 0; }
};

// A part can be made with a picture and still be hidden, so the picture and the visibility are
// checked separately.
struct PlainPart {
    MakeupView::Category category;
    const char* image;  // what the part is made with
    bool visible;
};

TEST_F(MakeupViewTest, OpensOnThePlainFaceWithTheFirstPagesOfHairShown) {
    MakeupView* level = enter();
    // Hair, eyes, eyelashes and lips have a plain picture and are visible from the start. The
    // other four have none: they are made with one of their items, the earrings with item 2, and
    // stay hidden until something is chosen.
    const PlainPart parts[] = {
        {Hair, "defualt_MakeUp_Hair.png", true},       {EyeColour, "defualt_MakeUp_EyeBoll.png", true},
        {Blush, "MakeUp_Blush_1.png", false},          {Eyelashes, "defualt_MakeUp_Eyelash.png", true},
        {Eyeshadow, "MakeUp_EyeShadow_1.png", false},  {Lips, "defualt_MakeUp_Lips.png", true},
        {FaceSticker, "MakeUp_Sticker_1.png", false},  {Earrings, "MakeUp_Earing_2.png", false},
    };
    for (const PlainPart& part : parts) {
        EXPECT_TRUE(shows(level->partOf(part.category), part.image)) << part.image;
        EXPECT_EQ(level->partOf(part.category)->isVisible(), part.visible) << part.image;
        EXPECT_EQ(level->chosenItem[part.category], 0);
    }
    EXPECT_EQ(level->whichLevel, 3);
    // The eyes that follow the finger are the same node as the eye colour part, so a new colour
    // goes on moving with them.
    EXPECT_EQ(level->eyeBall, level->partOf(EyeColour));
    // An opacity of 150 marks an arrow with no page in its direction, and 255 one that can be
    // used.
    EXPECT_EQ(level->upArrow->getOpacity(), 150);
    EXPECT_EQ(level->downArrow->getOpacity(), 255);
    EXPECT_EQ(level->prevButton->getOpacity(), 150);
    EXPECT_EQ(level->nextButton->getOpacity(), 255);
    EXPECT_FALSE(wobbles(level->tools[Hair])) << "current, but still";
    for (int c = 1; c <= MakeupView::kCategories; ++c) {
        // Tools and thumbnails of other pages are not removed but scaled to zero, so the scale
        // tells what is on show.
        EXPECT_EQ(level->tools[c]->getScale() != 0.0f, c <= 2) << "tool " << c;
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(level->thumbs[c][i]->getScale() != 0.0f, c == Hair && i <= 3) << c << "/" << i;
        }
        // Three items make a page, so 9 is the last of page 3 and takes the lowest place, while 10
        // starts page 4 and takes the highest.
        EXPECT_EQ(level->thumbs[c][10]->getPosition(), designPoint(698, 691)) << "item 10 alone at the top";
        EXPECT_EQ(level->thumbs[c][9]->getPosition(), designPoint(698, 391));
    }
}

TEST_F(MakeupViewTest, ShowsAgainTheMakeupTheGlobalsKeep) {
    // Ties a category to the global that remembers its item between visits, so that one table can
    // both set the globals and check the face.
    struct Kept {
        MakeupView::Category category;
        int* global;
        int item;
        const char* image;
    };
    const Kept kept[] = {
        {Hair, &look.HairFlag, 7, "MakeUp_Hair_7.png"},
        {EyeColour, &look.EyeBallFlag, 2, "MakeUp_EyeBoll_2.png"},
        {Blush, &look.BlushFlag, 5, "MakeUp_Blush_5.png"},
        {Eyelashes, &look.EyeLashFlag, 9, "MakeUp_Eyelash_9.png"},
        {Eyeshadow, &look.EyeShadowFlag, 1, "MakeUp_EyeShadow_1.png"},
        {Lips, &look.LipFlag, 3, "MakeUp_Lips_3.png"},
        {FaceSticker, &look.FaceStickerFlag, 4, "MakeUp_Sticker_4.png"},
        {Earrings, &look.EaringFlag, 10, "MakeUp_Earing_10.png"},
    };
    // The globals are written from within openWith because they must hold these items when the
    // level builds her face. Launching the main menu clears item choices, so values written before
    // a launch would be lost.
    MakeupView* level = openWith<MakeupView>([&kept] {
        for (const Kept& k : kept) *k.global = k.item;
    });
    for (const Kept& k : kept) {
        EXPECT_TRUE(shows(level->partOf(k.category), k.image)) << k.image;
        EXPECT_TRUE(level->partOf(k.category)->isVisible()) << k.image;
        EXPECT_EQ(level->chosenItem[k.category], k.item) << k.image;
    }
}

TEST_F(MakeupViewTest, StickerKeptFromAnEarlierVisitComesOffWithItsThumbnail) {
    MakeupView* level = openWith<MakeupView>([] { look.FaceStickerFlag = 4; });
    wait(kOpeningLock);
    // The level counts the kept item as applied, so its first tap takes it off instead of putting
    // it on again. Had only the picture been restored, this tap would have cheered and left the
    // sticker on.
    choose(level, FaceSticker, 4);
    EXPECT_FALSE(level->partOf(FaceSticker)->isVisible());
    EXPECT_EQ(look.FaceStickerFlag, 0) << "so it does not come back next time";
    EXPECT_EQ(cheerVoicesPlayed(), 0u);
}

TEST_F(MakeupViewTest, TheCurrentToolIgnoresItsTap) {
    MakeupView* level = enter();
    // Forgets the greeting and anything else heard so far, so an empty list below means that the
    // tap itself made no sound.
    audio.plays.clear();
    tap(level->tools[Hair]);
    EXPECT_TRUE(audio.plays.empty()) << "not even the tap sound";
    EXPECT_FALSE(level->isTouchLocked());
    EXPECT_FALSE(wobbles(level->tools[Hair]));
}

TEST_F(MakeupViewTest, DimmedArrowsDoNotAnswerAndKeepThePagesWithinOneToFour) {
    MakeupView* level = enter();
    audio.plays.clear();
    // At the first page both backward arrows are dimmed. Neither the page numbers nor the tap
    // sound may react, or a counter could drop to 0.
    tap(level->upArrow);
    tap(level->prevButton);
    EXPECT_EQ(level->VisiblePart, 1);
    EXPECT_EQ(level->PageCounter, 1);
    EXPECT_EQ(effectsPlayed(kTapSound), 0u);

    pageItemsTo(level, 4);
    EXPECT_EQ(level->downArrow->getOpacity(), 150);
    EXPECT_EQ(level->upArrow->getOpacity(), 255);
    // Ten items at three a page leave one for page 4: 1 to 3, 4 to 6, 7 to 9, then 10.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(level->thumbs[Hair][i]->getScale() != 0.0f, i == 10) << "item " << i;
    tap(level->downArrow);
    EXPECT_EQ(level->VisiblePart, 4);

    for (int page = 2; page <= 4; ++page) {
        tap(level->nextButton);
        wait(kPageLock);
        EXPECT_EQ(level->PageCounter, page);
        for (int c = 1; c <= MakeupView::kCategories; ++c) {
            // The same rule as in chooseTool: on page 3, tools 5 and 6 have a scale and the other
            // six are at zero.
            EXPECT_EQ(level->tools[c]->getScale() != 0.0f, (c + 1) / 2 == page) << "page " << page << " tool " << c;
        }
    }
    EXPECT_EQ(level->nextButton->getOpacity(), 150);
    EXPECT_EQ(level->prevButton->getOpacity(), 255);
    tap(level->nextButton);
    EXPECT_EQ(level->PageCounter, 4);
}

TEST_F(MakeupViewTest, AnotherToolBringsItsItemsFromPageOne) {
    MakeupView* level = enter();
    // Hair is left on page 3 so that a page carried over to the lips would be noticed; they must
    // start at page 1 with the arrows set to match.
    pageItemsTo(level, 3);
    chooseTool(level, Lips);
    EXPECT_EQ(level->whichThumb, Lips);
    EXPECT_EQ(level->currentTool, Lips);
    EXPECT_EQ(level->VisiblePart, 1);
    EXPECT_EQ(level->upArrow->getOpacity(), 150);
    EXPECT_EQ(level->downArrow->getOpacity(), 255);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(level->thumbs[Lips][i]->getScale() != 0.0f, i <= 3) << "item " << i;
        EXPECT_EQ(level->thumbs[Hair][i]->getScale(), 0.0f);
    }
    EXPECT_TRUE(wobbles(level->tools[Lips]));
    EXPECT_FALSE(wobbles(level->tools[Hair]));
    // Stopping a wobble in mid-swing would leave the tool tilted, so its rotation has to be set
    // back as well.
    EXPECT_EQ(level->tools[Hair]->getRotation(), 0.0f);
}

TEST_F(MakeupViewTest, ChoosingPutsTheItemOnWithOneCheerAndABurstThere) {
    MakeupView* level = enter();
    // The greeting was also recorded; clearing it makes the counts below belong to this choice
    // alone.
    audio.plays.clear();
    choose(level, Lips, 3);
    EXPECT_EQ(look.LipFlag, 3);
    EXPECT_EQ(level->chosenItem[Lips], 3);
    EXPECT_TRUE(shows(level->partOf(Lips), "MakeUp_Lips_3.png"));
    EXPECT_EQ(cheerVoicesPlayed(), 1u);
    EXPECT_EQ(effectsPlayed("PARTICLE 1.mp3"), 1u);
    EXPECT_EQ(level->celebration->burstPoint, level->partOf(Lips)->getPosition());
    // Records that this kind has been tried, which is what the complete look is judged by; it does
    // not say that the item is still on.
    EXPECT_EQ(level->categoryUsed[Lips], 1);
    EXPECT_TRUE(wobbles(level->thumbs[Lips][3]));

    choose(level, Lips, 5);
    EXPECT_TRUE(shows(level->partOf(Lips), "MakeUp_Lips_5.png"));
    EXPECT_TRUE(wobbles(level->thumbs[Lips][5]));
    // One thumbnail wobbles per kind: the old one has to stop and stand straight before the new
    // one can be told apart as the applied item.
    EXPECT_FALSE(wobbles(level->thumbs[Lips][3])) << "the wobble moves to the new item";
    EXPECT_EQ(level->thumbs[Lips][3]->getRotation(), 0.0f);

    // Hair is the exception to the rule checked for the lips, where the burst appears at the
    // part's own position.
    choose(level, Hair, 2);
    EXPECT_EQ(level->celebration->burstPoint, designPoint(384, 512)) << "hair bursts in the middle of her face";
    // Blush starts hidden, so putting it on has to show the part as well as change its picture.
    choose(level, Blush, 6);
    EXPECT_TRUE(level->partOf(Blush)->isVisible());
    EXPECT_TRUE(shows(level->partOf(Blush), "MakeUp_Blush_6.png"));
}

TEST_F(MakeupViewTest, TakingOffTheAppliedItemIsQuiet) {
    MakeupView* level = enter();
    choose(level, Lips, 3);
    // Waiting until the cheer has ended keeps its voice from being mistaken for one caused by
    // taking the item off.
    wait(2.0);  // the cheer is over
    audio.plays.clear();
    std::size_t bursts = level->celebration->getChildrenCount();

    // Tapped directly, so that the lock can be seen before it runs out; kItemLock later it must be
    // free again.
    tap(level->thumbs[Lips][3]);
    EXPECT_TRUE(level->isTouchLocked());
    wait(kItemLock);
    EXPECT_FALSE(level->isTouchLocked());
    EXPECT_TRUE(shows(level->partOf(Lips), "defualt_MakeUp_Lips.png"));
    EXPECT_EQ(look.LipFlag, 0);
    EXPECT_EQ(level->chosenItem[Lips], 0);
    EXPECT_EQ(effectsPlayed(kTapSound), 1u);
    EXPECT_EQ(cheerVoicesPlayed(), 0u);
    EXPECT_EQ(effectsPlayed("PARTICLE 1.mp3"), 0u);
    // A burst would add a child to the celebration node, so an unchanged count means that none was
    // made.
    EXPECT_EQ(level->celebration->getChildrenCount(), bursts);
    EXPECT_FALSE(wobbles(level->thumbs[Lips][3]));

    // Lips go back to their plain picture, but earrings have none, so taking them off hides the
    // part.
    choose(level, Earrings, 7);
    tapItem(level, 7);
    EXPECT_FALSE(level->partOf(Earrings)->isVisible());
    EXPECT_EQ(look.EaringFlag, 0);
}

TEST_F(MakeupViewTest, TwoChoicesWithinACheerPlayOnlyOne) {
    MakeupView* level = enter();
    audio.plays.clear();
    // Items 4, 5 and 6 share page 2, so no page has to turn between the choices and the second
    // falls within the first cheer.
    choose(level, Hair, 4);
    ASSERT_EQ(cheerVoicesPlayed(), 1u);
    // The level keeps the id of the cheer that is sounding, and 0 stands for none. A new choice
    // cheers only when the id is back at 0, which is why the third choice below is heard again.
    EXPECT_NE(level->voicePlaying, 0u);
    EXPECT_TRUE(audio.isEffectPlaying(level->voicePlaying));
    tapItem(level, 5);
    EXPECT_EQ(cheerVoicesPlayed(), 1u);
    EXPECT_EQ(effectsPlayed("PARTICLE 1.mp3"), 2u) << "each choice has its burst";

    wait(1.2);  // longer than any cheer
    EXPECT_EQ(level->voicePlaying, 0u);
    tapItem(level, 6);
    EXPECT_EQ(cheerVoicesPlayed(), 2u);
}

TEST_F(MakeupViewTest, LookIsCompleteOnceEveryKindHasBeenTriedEvenIfSomeCameOff) {
    MakeupView* level = enter();
    SettingPanel* panel = level->settingPanel;
    // The category number doubles as the item number: category 1 gets item 1, category 7 item 7.
    // The later taps use the same number to find the applied item and take it off.
    for (int c = 1; c < MakeupView::kCategories; ++c) choose(level, c, c);  // all but the earrings
    chooseTool(level, Lips);
    tapItem(level, Lips);  // off again
    chooseTool(level, Blush);
    tapItem(level, Blush);
    // Seven of the eight kinds have been tried and two of them taken off again. That is not
    // enough, and the removals must not count against the look either.
    EXPECT_EQ(panel->nextButton->getNumberOfRunningActions(), 0u) << "the earrings have not been tried";

    choose(level, Earrings, 1);
    EXPECT_EQ(panel->nextButton->getNumberOfRunningActions(), 1u) << "the next arrow pulses";
    // A kind that has been tried is at 1; once the look is complete the marks move on to 2, so the
    // pulse is not started by later choices.
    EXPECT_EQ(level->categoryUsed[1], 2);
    EXPECT_EQ(level->categoryUsed[2], 2);

    // The running pulse is stopped first, since a second start could not be told from the first
    // while it was still going.
    panel->nextButton->stopAllActions();
    choose(level, Earrings, 2);
    choose(level, Lips, 8);
    EXPECT_EQ(panel->nextButton->getNumberOfRunningActions(), 0u) << "once a visit";
}

TEST_F(MakeupViewTest, EyesLeanTowardsTheFingerButNotOverThePanels) {
    MakeupView* level = enter();
    // The place where the eyes rest, from which they lean towards a touch.
    EXPECT_EQ(level->eyeHome, designPoint(384, 601));
    // The flag after each spot says whether the eyes answer a touch there: they do on her face and
    // at the top of the screen, but not on the item panel at the right or the tool panel at the
    // bottom.
    expectEyes(level, {100, 700}, 0.0075f,
               {{"her cheek", {200, 500}, true},
                {"the top of the screen", {300, 1000}, true},
                {"the item panel", {690, 500}, false},
                {"the tool panel", {384, 120}, false}});
}

TEST_F(MakeupViewTest, GreetsAfterOneSecondAndRestsTouchesMeanwhile) {
    // Opened without waiting, because the greeting and the lock around it are what is being
    // measured.
    MakeupView* level = open<MakeupView>();
    double opened = director.getTotalTime();
    wait(1.0);
    ASSERT_EQ(effectsPlayed(kGreeting), 1u);
    // Copied, because the last entry of the list changes as soon as another sound is played.
    const kit_test::RecordingAudio::Play greeting = audio.plays.back();
    EXPECT_NEAR(greeting.time - opened, 1.0, 0.02);
    // This brings the time to 3.8 s, before the greeting ends at 1.0 + 3.34 = 4.34 s, so the tap
    // is refused. The next wait leads to 4.4 s, just past it.
    wait(2.8);
    tap(level->tools[EyeColour]);
    EXPECT_EQ(level->currentTool, Hair) << "still resting at 3.8 s";
    wait(0.6);
    ASSERT_FALSE(audio.stops.empty());
    EXPECT_EQ(audio.stops.back().id, greeting.id);
    EXPECT_NEAR(audio.stops.back().time - greeting.time, 3.34, 0.02) << "cut off at its time";
    tap(level->tools[EyeColour]);
    EXPECT_EQ(level->currentTool, EyeColour);
}

TEST_F(MakeupViewTest, FirstTouchWaitsForTheGreetingToEnd) {
    MakeupView* level = expectGreetingHeardWhole<MakeupView>(kGreeting);
    // Eye colour is on the first tool page, so a single tap is enough and no arrow has to answer
    // first.
    tap(level->tools[EyeColour]);
    EXPECT_EQ(level->currentTool, EyeColour) << "and takes the first tap after it";
}

TEST_F(MakeupViewTest, BackKeyLeavesForLevelSelectionInSilence) {
    MakeupView* level = enter();
    // The choice starts a cheer that is still sounding when the key is pressed, so there is a
    // voice for the exit to silence.
    choose(level, Lips, 2);
    pressBack();
    EXPECT_TRUE(level->isTouchLocked());
    EXPECT_FALSE(audio.isEffectPlaying(level->voicePlaying));
    // While it lasts, the transition itself is the running scene, so its kind and duration have to
    // be read before the wait.
    auto* iris = dynamic_cast<IrisTransition*>(director.getRunningScene());
    ASSERT_NE(iris, nullptr);
    EXPECT_FLOAT_EQ(iris->getDuration(), 0.5f);
    wait(0.5);
    EXPECT_NE(running<LevelScreen>(), nullptr);
    EXPECT_EQ(look.LipFlag, 2) << "the look stays for the dress-up level";
}

TEST_F(MakeupViewTest, SettingPanelSharesHerFaceWithoutThePanels) {
    MakeupView* level = enter();
    SettingPanel* panel = level->settingPanel;
    tap(panel->gearButton);
    // The panel needs this time to open before its share button can be tapped. The records are
    // cleared afterwards, so they hold what sharing does and nothing from the opening.
    wait(1.0);
    journal.clear();
    capture.capturedTextures.clear();
    tap(panel->shareButton);

    // The order matters: the picture must have been written before the host is given its name.
    const Journal expected = {"write Image_Save.png", "host Bridge.SaveImageAndroidJNI(Ljava/lang/String;)V [Image_Save.png]"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(capture.captured(level->partOf(Lips)));
    for (tide::Sprite* panelPart : {level->rightPanel, level->bottomPanel, level->upArrow, level->downArrow,
                                    level->prevButton, level->nextButton, level->tools[Hair], level->thumbs[Hair][1]}) {
        // The panels have to be hidden for the picture and shown again afterwards. The two checks
        // cover both halves, so leaving the level without its controls would fail as well.
        EXPECT_FALSE(capture.captured(panelPart));
        EXPECT_TRUE(drawn(panelPart)) << "back after the picture";
    }
}

}  // namespace
}  // namespace game_test

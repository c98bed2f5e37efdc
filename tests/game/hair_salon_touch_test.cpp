// The salon under the finger: the move threshold, drags that never press buttons, choosing
// tools, the five pages, voice lines and tool sounds, the language popup, the back key, her
// expressions and the hint hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameGlobals.h"
#include "HairSalonParts.h"
#include "IrisTransition.h"
#include "LevelScreen.h"
#include "SettingPanel.h"
#include "base/random.h"
#include "hair_salon_fixture.h"
#include "scene/menu_item.h"

namespace game_test {
namespace {

using tide::Vec2;

// The page buttons' places on the screen; tapping them goes through the same touch path a player
// uses.
constexpr Vec2 kNextButton{718, 80};
constexpr Vec2 kPrevButton{50, 80};
const char* const kTap = "HV_tap button.mp3";

// Drives the salon by touches alone and reads the outcome from its sprites and from the recorded
// audio.
class SalonTouches : public HairSalonTest {
protected:
    // Front strand 0 at (300, 500), straight and hanging down its full length, under drags from
    // (300, 450) downwards; the salon takes touches.
    void SetUp() override {
        HairSalonTest::SetUp();
        TestLayout layout;
        layout.front = {{0, {300, 500}}};
        enterSalonReady(layout);
        // The strand exists only once the salon has been entered, so its pose is set afterwards.
        setStrand(salon->FrontHair[0], 180.0f, 1.0f);
        setStyle(true, 0, HairSalon::kStraight);
        // Entering makes sounds of its own; with the records emptied, each test counts only what
        // its own touches cause.
        audio.plays.clear();
        audio.stops.clear();
    }
    // A stroke down the strand in moves of 20 points.
    void strokeHair() { drag({300, 450}, {300, 370}, 4); }
    // Each page change needs this pause, since a second tap made too early would be lost and leave
    // the test on the wrong page.
    void turnPage(Vec2 button) {
        tapAt(button);
        wait(0.3);  // the button springs back before it can be pressed again
    }
    // The pointers lead into audio.plays itself, so they must not be used after that record is
    // cleared.
    std::vector<const kit_test::RecordingAudio::Play*> played(const std::string& file) const {
        std::vector<const kit_test::RecordingAudio::Play*> found;
        for (const auto& play : audio.plays) {
            if (play.file == file) found.push_back(&play);
        }
        return found;
    }
    // Compares ids and not file names, so two plays of one loop can each be matched with their own
    // stop.
    bool stopped(tide::SoundId id) const {
        return std::any_of(audio.stops.begin(), audio.stops.end(), [id](const auto& stop) { return stop.id == id; });
    }
    // Takes a running action on an icon as the sign of the active tool. Bottles are not looked at,
    // so page 5 gives an empty list.
    std::vector<int> activeTools() const {
        std::vector<int> active;
        for (int i = 1; i <= HairSalon::kToolCount; ++i) {
            if (salon->ToolIcon[i]->getNumberOfRunningActions() > 0) active.push_back(i);
        }
        return active;
    }
    // Numbers of the icons on the shelf in rising order, which lets a test compare them with a
    // plain list.
    std::vector<int> shownTools() const {
        std::vector<int> shown;
        for (int i = 1; i <= HairSalon::kToolCount; ++i) {
            if (salon->ToolIcon[i]->isVisible()) shown.push_back(i);
        }
        return shown;
    }
};

// The moves end about 5.4 and 9.9 points from where the finger went down, both under the
// threshold; nothing may be applied or heard.
TEST_F(SalonTouches, MovesShorterThanTenPointsApplyNoTool) {
    down({300, 450});
    move({305, 452});
    move({300, 459.9f});
    up({300, 459.9f});
    EXPECT_EQ(salon->bubbleBatch->getChildrenCount(), 0u);
    EXPECT_TRUE(audio.plays.empty()) << "no voice, no tool sound";

    down({300, 450});
    // Exactly 10 points from the start, which is already enough to apply the tool.
    move({300, 440});
    EXPECT_EQ(salon->bubbleBatch->getChildrenCount(), 1u);
    EXPECT_TRUE(salon->toolInUse);
    up({300, 440});
    EXPECT_EQ(played("NICE SHAMPOO.mp3").size(), 1u);
    ASSERT_EQ(played("HV_shampoo rub.mp3").size(), 1u);
    // The rub has to loop, because it lasts as long as the finger keeps working.
    EXPECT_TRUE(played("HV_shampoo rub.mp3").front()->loop);
}

TEST_F(SalonTouches, ADragEndingOnAButtonDoesNotPressItAndTheNextTapDoes) {
    // The finger is lifted right on the button, but the touch began as a drag over hair, so it
    // must not turn the page.
    drag({300, 450}, kNextButton, 12);
    EXPECT_EQ(salon->currentPage, 1);
    EXPECT_TRUE(salon->isShampooOn());
    // If this stayed set after the lift, the tap that follows would be taken for part of a drag.
    EXPECT_FALSE(salon->toolInUse) << "cleared for the next touch";
    tapAt(kNextButton);
    EXPECT_EQ(salon->currentPage, 2);
    EXPECT_TRUE(salon->isDryerOn());
}

TEST_F(SalonTouches, TappingTheActiveToolDoesNothingAndAnotherIconChoosesIt) {
    // The shampoo's own place on the shelf. The missing tap sound shows that the touch was ignored
    // and the tool not chosen again.
    tapAt({123, 150});
    EXPECT_TRUE(salon->isShampooOn());
    EXPECT_TRUE(played(kTap).empty());

    // The towel's place. One tap has to end the old tool's state and start the new one's: flag,
    // wobble, position, anchor and shadow.
    tapAt({380, 100});
    EXPECT_TRUE(salon->isTowelOn());
    EXPECT_FALSE(salon->isShampooOn());
    EXPECT_EQ(played(kTap).size(), 1u);
    EXPECT_EQ(activeTools(), std::vector<int>{2});
    EXPECT_EQ(salon->ToolIcon[1]->getPosition(), designPoint(123, 150)) << "the shampoo is home again";
    EXPECT_EQ(salon->ToolIcon[2]->getAnchorPoint(), hair_salon::kActiveAnchor);
    // The shadows change over with the tools: the shampoo's returns as it is put back, and the
    // towel's goes as it is lifted.
    EXPECT_TRUE(salon->ToolShadow[1]->isVisible());
    EXPECT_FALSE(salon->ToolShadow[2]->isVisible());
    EXPECT_TRUE(salon->ToolShadow[3]->isVisible());
    wait(0.3);
    EXPECT_FLOAT_EQ(salon->ToolIcon[2]->getPositionY(), 100.0f + PY()) << "lifted a little";
}

// What a page should show on arrival: its icons, the query that must be true, and the icon that
// must be moving.
struct PageCase {
    int page;
    std::vector<int> shown;
    bool (HairSalon::*active)() const;
    int activeIcon;  // 0: bottle 1
};

TEST_F(SalonTouches, EachPageShowsItsToolsAndStartsItsFirstOne) {
    // The order matters, as each round presses the next button once from the page before. The tool
    // a page starts is not always its lowest number: page 2 starts icon 6 and page 4 icon 10.
    const PageCase pages[] = {
        {2, {4, 5, 6}, &HairSalon::isDryerOn, 6},
        {3, {7, 8, 12}, &HairSalon::isScissorOn, 7},
        {4, {9, 10, 11}, &HairSalon::isCurlerOn, 10},
        {5, {}, &HairSalon::isColorOn, 0},
    };
    for (const PageCase& c : pages) {
        turnPage(kNextButton);
        EXPECT_EQ(salon->currentPage, c.page);
        EXPECT_EQ(shownTools(), c.shown) << "page " << c.page;
        // Calls the query through its member pointer; the outer parentheses are needed because a
        // call binds tighter than ->*.
        EXPECT_TRUE((salon->*c.active)()) << "page " << c.page;
        EXPECT_EQ(activeTools(), c.activeIcon ? std::vector<int>{c.activeIcon} : std::vector<int>{});
        EXPECT_TRUE(salon->prevButton->isVisible());
        for (int i = 1; i <= HairSalon::kBottleCount; ++i) {
            // Both parts of each bottle are checked on every page, so bottles showing too early
            // would be caught as well.
            EXPECT_EQ(salon->ColorBottlePart2[i]->isVisible(), c.page == 5);
            EXPECT_EQ(salon->ColorBottlePart1[i]->isVisible(), c.page == 5);
        }
    }
    EXPECT_FALSE(salon->nextButton->isVisible()) << "page 5 is the last";
    EXPECT_GT(salon->ColorBottlePart2[1]->getNumberOfRunningActions(), 0u);
    // Arriving on page 5 already selects bottle 1 with its colour, so a stroke can dye before any
    // bottle is tapped.
    EXPECT_EQ(salon->selectedColor, (std::array<int, 3>{135, 206, 250}));
    EXPECT_FALSE(salon->ColorShadow[1]->isVisible());
    EXPECT_TRUE(salon->ColorShadow[2]->isVisible());
}

TEST_F(SalonTouches, FromPageFiveThePreviousButtonLeadsToPageFourWithTheCurler) {
    // Four presses lead from page 1 to page 5.
    for (int i = 0; i < 4; ++i) turnPage(kNextButton);
    ASSERT_EQ(salon->currentPage, 5);
    turnPage(kPrevButton);
    EXPECT_EQ(salon->currentPage, 4);
    EXPECT_TRUE(salon->isCurlerOn());
    EXPECT_FALSE(salon->isColorOn());
    EXPECT_EQ(shownTools(), (std::vector<int>{9, 10, 11}));
    // Going back must take the bottles away again, since they stand outside the icons that
    // shownTools looks at.
    for (int i = 1; i <= HairSalon::kBottleCount; ++i) EXPECT_FALSE(salon->ColorBottlePart2[i]->isVisible());
    EXPECT_TRUE(salon->nextButton->isVisible());
    // Three more presses lead from page 4 to page 1, where the previous button has nowhere to go
    // and is hidden.
    for (int i = 0; i < 3; ++i) turnPage(kPrevButton);
    EXPECT_EQ(salon->currentPage, 1);
    EXPECT_TRUE(salon->isShampooOn());
    EXPECT_FALSE(salon->prevButton->isVisible());
}

TEST_F(SalonTouches, ChoosingABottleDyesWithItsColour) {
    for (int i = 0; i < 4; ++i) turnPage(kNextButton);
    tide::Sprite* bottle = salon->ColorBottlePart2[4];
    tapAt(bottle->getPosition());
    EXPECT_EQ(salon->selectedColor, (std::array<int, 3>{218, 112, 214}));
    EXPECT_GT(bottle->getNumberOfRunningActions(), 0u);
    // Bottle 1 was active from the moment the page opened, so choosing another has to stop its
    // movement.
    EXPECT_EQ(salon->ColorBottlePart2[1]->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(salon->ColorShadow[4]->isVisible());
    // A real stroke, to show that the chosen colour gets from the tap through to the hair.
    strokeHair();
    EXPECT_EQ(salon->FrontHair[0]->getColor(), (tide::Color3B{218, 112, 214}));
}

TEST_F(SalonTouches, FirstUseSpeaksOnceAndTheToolSoundLastsAsLongAsEachDrag) {
    tapAt({380, 100});  // the towel
    // Two separate drags with one tool: the voice line belongs to its first use, the loop to each
    // drag.
    strokeHair();
    strokeHair();
    EXPECT_EQ(played("WIPE IT PROPERLY .mp3").size(), 1u);
    std::vector<const kit_test::RecordingAudio::Play*> loops = played("HV_towel.mp3");
    ASSERT_EQ(loops.size(), 2u) << "once a drag";
    for (const kit_test::RecordingAudio::Play* loop : loops) {
        EXPECT_TRUE(loop->loop);
        // Each loop is stopped under its own id; one left running would go on sounding after the
        // finger had lifted.
        EXPECT_TRUE(stopped(loop->id));
    }
}

TEST_F(SalonTouches, ShampooRubIsHeardOnlyOverHerHair) {
    down({300, 450});
    // Climbs in steps of 20, from 470 to 950. The step to 890 is still within the band and the one
    // to 910 is the first above 900.
    for (float y = 470; y <= 950; y += 20) move({300, y});
    ASSERT_EQ(played("HV_shampoo rub.mp3").size(), 1u);
    EXPECT_TRUE(stopped(played("HV_shampoo rub.mp3").front()->id)) << "above 900 it stops";
    // The finger has not been lifted, so the sound must start again within the same touch.
    move({300, 880});
    EXPECT_EQ(played("HV_shampoo rub.mp3").size(), 2u) << "and starts again back in the band";
    up({300, 880});
}

TEST_F(SalonTouches, ShowerHidesItsIconWhileInUse) {
    tapAt({600, 243});
    ASSERT_TRUE(salon->isShowerOn());
    // The shower has a sprite of its own for use at the finger, so its icon leaves the shelf while
    // that sprite works.
    down({420, 450});
    move({420, 430});
    EXPECT_FALSE(salon->ToolIcon[toolNumber(HairTool::Shower)]->isVisible());
    EXPECT_EQ(salon->showerInUse->getPosition(), Vec2(420, 430));
    up({420, 430});
    EXPECT_TRUE(salon->ToolIcon[toolNumber(HairTool::Shower)]->isVisible());
    // Lifting the finger parks the sprite off the screen; it is moved away, and the icon takes its
    // place again.
    EXPECT_EQ(salon->showerInUse->getPosition(), hair_salon::kOffScreen);
}

// The tools that work at the finger and have no sprite of their own show in the hand there
// while they work, each in its image (the colour bottle dyed with its colour), and leave the
// shelf meanwhile; once the finger lifts the tool is put away and is back on the shelf.
TEST_F(SalonTouches, EveryOtherToolShowsInTheHandWhileItWorks) {
    struct InHand {
        int page;
        int tool;  // 0: bottle 4
        const char* image;
    };
    // Sorted by page, because the loop below only ever turns forward.
    const InHand tools[] = {
        {2, toolNumber(HairTool::HairOil), "HV_Hairoil_In_Hand.png"},
        {2, toolNumber(HairTool::Comb), "HV_Comb_In_Hand.png"},
        {2, toolNumber(HairTool::Dryer), "HV_Dryer_In_Hand.png"},
        {3, toolNumber(HairTool::Scissor), "HV_Scissor_In_Hand.png"},
        {3, toolNumber(HairTool::Trimmer), "HV_Trimmer_In_Hand.png"},
        {3, toolNumber(HairTool::Razor), "HV_Razor_In_Hand.png"},
        {4, toolNumber(HairTool::Straightener), "HV_Straightner_In_Hand.png"},
        {4, toolNumber(HairTool::Curler), "HV_Curlytool_In_Hand.png"},
        {4, toolNumber(HairTool::SoftCurler), "HV_SoftCurly_In_Hand.png"},
        {5, 0, "HV_Color_Bottle_In_Hand.png"},
    };
    for (const InHand& t : tools) {
        SCOPED_TRACE(t.image);
        while (salon->currentPage < t.page) turnPage(kNextButton);
        // A bottle is made of two sprites and both must leave the shelf; the other tools have one
        // icon each.
        std::vector<tide::Sprite*> shelved{salon->ColorBottlePart2[4], salon->ColorBottlePart1[4]};
        if (t.tool) shelved = {salon->ToolIcon[t.tool]};
        // If the page has already started this tool, the tap changes nothing, so it can be sent
        // for every row.
        tapAt((t.tool ? salon->ToolIcon[t.tool] : salon->ColorBottlePart2[4])->getPosition());
        down({300, 450});
        // A move of 20 points, past the threshold; before it the tool is not yet in use and
        // nothing is in the hand.
        move({300, 430});
        EXPECT_TRUE(shows(salon->toolInHand, t.image));
        EXPECT_EQ(salon->toolInHand->getPosition(), Vec2(300, 430));
        EXPECT_EQ(salon->toolInHand->getAnchorPoint(), hair_salon::kInHandAnchor);
        // One sprite serves all these tools, so its tint has to be right for each: white leaves
        // the image as drawn, and only the bottle takes a colour.
        EXPECT_EQ(salon->toolInHand->getColor(), t.tool ? tide::Color3B::WHITE : hair_salon::bottleColor(4));
        for (tide::Sprite* icon : shelved) EXPECT_FALSE(icon->isVisible());
        move({300, 410});
        EXPECT_EQ(salon->toolInHand->getPosition(), Vec2(300, 410)) << "it follows the finger";
        up({300, 410});
        EXPECT_EQ(salon->toolInHand->getPosition(), hair_salon::kOffScreen);
        for (tide::Sprite* icon : shelved) EXPECT_TRUE(icon->isVisible());
    }
    // The loop ends on page 5, where putting tools away must not have brought back an icon from an
    // earlier page.
    EXPECT_EQ(shownTools(), std::vector<int>{}) << "and only the page's own are on the shelf";
}

TEST_F(SalonTouches, WhileTheLanguagePopupIsOpenTouchesOnlyRestoreTheSalon) {
    // A global flag, so it is set back before the checks and does not reach the tests that follow.
    isMultiLanguagePopupOpen = true;
    strokeHair();
    tapAt(kNextButton);
    isMultiLanguagePopupOpen = false;
    EXPECT_EQ(salon->bubbleBatch->getChildrenCount(), 0u);
    EXPECT_EQ(salon->currentPage, 1);
    // The swallowed touches still have an effect: the gear button and eyelash are visible and both
    // face timers are scheduled.
    EXPECT_TRUE(salon->settingHS->gearButton->isVisible());
    EXPECT_TRUE(salon->eyelash->isVisible());
    EXPECT_TRUE(salon->isScheduled(hair_salon::kBlinkKey));
    EXPECT_TRUE(salon->isScheduled(hair_salon::kExpressionKey));
}

// The panel goes with the first move that counts as a drag, and lifting the finger must bring it
// back.
TEST_F(SalonTouches, DraggingHidesTheSettingsPanelUntilTheFingerLifts) {
    down({300, 450});
    move({300, 430});
    EXPECT_FALSE(salon->settingHS->gearButton->isVisible());
    up({300, 430});
    EXPECT_TRUE(salon->settingHS->gearButton->isVisible());
}

// The picture of a share is written before the host hears of it, so nothing is left for the
// back key to wait for, here in the salon: it leaves even in the 2 s the spa waits.
TEST_F(SalonTouches, BackKeyLeavesForLevelSelectionEvenRightAfterAShare) {
    // A voice line in mid-play, so that leaving can be seen to cut it off.
    tide::SoundId voice = audio.playEffect("NICE SHAMPOO.mp3", false, 1.0f, 0.0f, 1.0f);
    salon->settingHS->isTap_Share = 1;  // as the settings panel's share sets it
    pressBack();
    // During the change the running scene is the transition itself, so the level screen can only
    // be looked for after its half second is over.
    auto* iris = dynamic_cast<IrisTransition*>(director.getRunningScene());
    ASSERT_NE(iris, nullptr);
    EXPECT_FLOAT_EQ(iris->getDuration(), 0.5f);
    EXPECT_FALSE(audio.isEffectPlaying(voice));
    // Touches stay locked while the salon is on its way out, so that no tool can start during the
    // transition.
    EXPECT_TRUE(salon->isTouchLocked());
    wait(0.5);
    EXPECT_NE(running<LevelScreen>(), nullptr);
}

TEST_F(SalonTouches, ExpressionsAreDrawnOneInTenEachAndOtherwiseABlink) {
    // The draws are taken first and the generator is then seeded again with 42, so the salon sees
    // the same numbers. This holds only while each Random_Animation takes exactly one draw and
    // nothing else draws in between.
    tide::seedRandom(42);
    std::vector<uint32_t> draws(40);
    for (uint32_t& draw : draws) draw = tide::random32() % 10;
    // Guards the test itself: without a 2 among the 40 draws the sad row would go unchecked.
    ASSERT_NE(std::find(draws.begin(), draws.end(), 2u), draws.end()) << "the seed draws a sad face";
    tide::seedRandom(42);
    struct Face {
        const char* eyebrow;
        const char* lips;
    };
    // Indexed by the draw: 0 is happy, 1 angry, 2 sad. The sad face uses the angry lips.
    const Face faces[] = {{"HV_Eyebrow_Happy.png", "HV_Lips_Happy.png"},
                          {"HV_Eyebrow_Angry.png", "HV_Lips_Angry.png"},
                          {"HV_Eyebrow_Sad.png", "HV_Lips_Angry.png"}};
    for (uint32_t draw : draws) {
        // Each round starts from the normal face with no blink running, so what is seen afterwards
        // comes from this draw alone.
        salon->Normal_Animation();
        salon->eyelash->stopAllActions();
        salon->Random_Animation();
        if (draw < 3) {
            EXPECT_TRUE(shows(salon->eyebrow, faces[draw].eyebrow)) << draw;
            EXPECT_TRUE(shows(salon->lips, faces[draw].lips)) << draw;
            EXPECT_EQ(salon->eyelash->getNumberOfRunningActions(), 0u);
        } else {
            EXPECT_TRUE(shows(salon->eyebrow, "HV_Eyebrow_Normal.png")) << draw;
            // Draws 3 to 9 leave the face normal and start one action on the eyelash.
            EXPECT_EQ(salon->eyelash->getNumberOfRunningActions(), 1u) << "a blink";
        }
    }
    salon->Happy_Animation();
    wait(1.0);
    EXPECT_TRUE(shows(salon->eyebrow, "HV_Eyebrow_Normal.png")) << "a face lasts a second";
    EXPECT_TRUE(shows(salon->lips, "HV_Lips_Normal.png"));
}

TEST_F(SalonTouches, HintHandPlaysUntilAToolIsUsedAndAgainAfterTheNextChoice) {
    EXPECT_TRUE(salon->hintEnabled);
    // Steps 360 frames, six seconds at 60 a second, and looks after each one, since a hint that
    // began and ended in between would be missed by a single look at the end.
    auto hintPlaysWithinSixSeconds = [this] {
        bool played = false;
        for (int frame = 0; frame < 360; ++frame) {
            director.stepFrames(1);
            played |= salon->hintHand->getNumberOfRunningActions() > 0;
        }
        return played;
    };
    strokeHair();
    // Using a tool switches the hint off and parks the hand off the screen, so it cannot stay over
    // her hair.
    EXPECT_FALSE(salon->hintEnabled);
    EXPECT_EQ(salon->hintHand->getPosition(), hair_salon::kOffScreen);
    EXPECT_EQ(salon->hintHand->getOpacity(), 255);
    EXPECT_FALSE(hintPlaysWithinSixSeconds()) << "no hint once a tool has been used";

    // Choosing the towel switches the hint on again, with the hand transparent until it plays.
    tapAt({380, 100});
    EXPECT_TRUE(salon->hintEnabled);
    EXPECT_EQ(salon->hintHand->getOpacity(), 0);
    EXPECT_TRUE(hintPlaysWithinSixSeconds());
}

// A tool the salon does not ship, given one row: its icon and shadow stand on its page, a tap
// makes it the active tool, and a stroke applies its step with its own voice line, loop sound
// and image in the hand.
TEST_F(HairSalonTest, ANewToolIsOneRowOfTheToolTable) {
    // A number just past Color's, used below as the index of the new tool's icon and shadow.
    const HairTool brush{toolNumber(HairTool::Color) + 1};
    // A copy of the shipped table, handed to this one salon, so other tests keep the tools they
    // expect.
    std::vector<HairSalon::Tool> tools(HairSalon::shippedTools().begin(), HairSalon::shippedTools().end());
    // The row borrows the comb's step and image and sounds that already exist. It names page 2 and
    // a shadow offset of -15.
    tools.push_back({brush, "HV_Panel_Comb.png", {470, 140}, 2, -15, false, nullptr, &HairSalon::CombMethod,
                     "I LOVE CURLS .mp3", true, "HV_towel.mp3", "HV_Comb_In_Hand.png"});
    TestLayout layout;
    layout.front = {{0, {300, 500}}};
    enterSalonReady(layout, tools);
    setStrand(salon->FrontHair[0], 180.0f, 1.0f);
    tide::Sprite* icon = salon->ToolIcon[toolNumber(brush)];
    // Stops here if the table did not produce an icon, because the lines below use the pointer.
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible()) << "it waits on page 2";

    tapAt(kNextButton);
    wait(0.3);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->getPosition(), designPoint(470, 140));
    EXPECT_TRUE(salon->ToolShadow[toolNumber(brush)]->isVisible());
    // The shadow's x is the icon's plus the row's offset: 470 - 15 = 455.
    EXPECT_EQ(salon->ToolShadow[toolNumber(brush)]->getPositionX(), designPoint(455, 0).x);
    EXPECT_TRUE(salon->isDryerOn()) << "page 2 still opens with the dryer";

    tapAt(icon->getPosition());
    EXPECT_EQ(salon->activeTool, brush);
    EXPECT_GT(icon->getNumberOfRunningActions(), 0u) << "the active tool wobbles";
    // Drops the sounds of the taps so far, so that the counts below cover the stroke alone.
    audio.plays.clear();
    down({300, 450});
    // Slanted on purpose: a drag straight down would leave the strand at 180 and prove nothing
    // about the step.
    move({310, 430});
    EXPECT_NE(salon->FrontHair[0]->getRotation(), 180.0f) << "the step turned the strand along the drag";
    EXPECT_TRUE(shows(salon->toolInHand, "HV_Comb_In_Hand.png"));
    EXPECT_FALSE(icon->isVisible()) << "off the shelf while in the hand";
    // A second move in the same drag, so the counts also show that voice and loop do not start
    // anew with each move.
    move({320, 410});
    up({320, 410});
    std::size_t voices = 0;
    std::size_t loops = 0;
    for (const auto& play : audio.plays) {
        // Adding the comparison counts the matches, as true adds 1 and false 0.
        voices += play.file == "I LOVE CURLS .mp3";
        loops += play.file == "HV_towel.mp3" && play.loop;
    }
    EXPECT_EQ(voices, 1u);
    EXPECT_EQ(loops, 1u);
    EXPECT_TRUE(icon->isVisible()) << "back on the shelf";
}

}  // namespace
}  // namespace game_test

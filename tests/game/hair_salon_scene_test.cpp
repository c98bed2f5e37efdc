// The hair salon as it opens: where the strands stand after the tall-screen corrections, the
// depths of the dryer's first pass, her default hairdo's colour, the first tool, the layout
// file's strand counts checked, and the start of the visit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameGlobals.h"
#include "HairSalonDefaultStyle.h"
#include "HairSalonParts.h"
#include "engine/log_capture.h"
#include "hair_salon_fixture.h"

namespace game_test {
namespace {

using tide::Vec2;

// One strand root: the position the layout file gives it and the position it should have once the
// scene has corrected it.
struct RootCase {
    Vec2 stored;
    Vec2 placed;
};

// Each row puts one strand through one path of the corrections. The roots go into the layout
// before the salon is entered, since the scene places its strands while entering.
TEST_F(HairSalonTest, TallScreenCorrectionsMoveTheStoredRoots) {
    // At x 300 a root at 660 stays and one at 700 drops by 68. At x 600 a root also moves 7 to the
    // left, whatever its height, so the last row shows both: 600 - 7 = 593 and 800 - 68 = 732,
    // which is not above 780 and loses no further 10.
    const RootCase front[] = {
        {{300, 850}, {300, 772}},  // 850 - 68 = 782, still above 780: - 10 more
        {{300, 700}, {300, 632}},
        {{600, 500}, {593, 500}},
        {{300, 660}, {300, 660}},
        {{600, 800}, {593, 732}},
    };
    // Back strands have bands of their own: 400 and 449 rise by 35, 500 stays, 700 and 720 drop by
    // 50, and 800 drops by 67.
    const RootCase back[] = {
        {{300, 400}, {300, 435}}, {{300, 700}, {300, 650}}, {{300, 800}, {300, 733}},
        {{300, 500}, {300, 500}}, {{300, 720}, {300, 670}}, {{300, 449}, {300, 484}},
    };
    TestLayout layout;
    for (int i = 0; i < 5; ++i) layout.front[i] = front[i].stored;
    for (int i = 0; i < 6; ++i) layout.back[i] = back[i].stored;
    enterSalon(layout);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(salon->FrontHair[i]->getPosition(), front[i].placed) << "front strand stored at " << front[i].stored.y;
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(salon->BackHair[i]->getPosition(), back[i].placed) << "back strand stored at " << back[i].stored.y;
    }
}

TEST_F(HairSalonTest, FirstDryerPassLaysFrontStrandsByTheirDistanceFromIt) {
    TestLayout layout;
    layout.front = {{0, {283, 503}}, {1, {383.5f, 753}}, {2, {283, -900}}};
    enterSalon(layout);
    // Strand 0 hangs 500 points straight below the dryer's point (283, 1003), so its depth is 1800
    // - 500 = 1300.
    EXPECT_EQ(salon->FrontHair[0]->getLocalZOrder(), 1300);
    // placed at (383.5, 685): 1800 - 338.99... truncated
    float d = Vec2(383.5f, 685).distance({283, 1003});
    EXPECT_EQ(salon->FrontHair[1]->getLocalZOrder(), static_cast<int>(1800.0f - d));
    // The distance is 1003 + 900 = 1903, more than 1800, so the strand keeps its depth of 2 and
    // does not get a negative one.
    EXPECT_EQ(salon->FrontHair[2]->getLocalZOrder(), 2) << "1903 points away";
    EXPECT_EQ(salon->BackHair[0]->getLocalZOrder(), 0);
}

TEST_F(HairSalonTest, EveryStrandArrivesGoldenInTheImageOfItsStyle) {
    TestLayout layout;
    // More strands than the default hairdo has rows for, so that strand 250 has no row to take its
    // length from.
    layout.frontCount = 260;
    enterSalon(layout);
    const tide::Color3B golden{255, 208, 26};
    for (const HairSalon::HairLayer& layer : {salon->frontLayer(), salon->backLayer()}) {
        for (std::size_t i = 0; i < layer.strands.size(); ++i) {
            EXPECT_EQ(layer.strands[i]->getColor(), golden) << "strand " << i;
            // Strands and styles share an index within a layer, so a strand's image must be the
            // one for the style recorded beside it.
            EXPECT_EQ(layer.strands[i]->getTexture(), salon->strandFrame(layer.styles[i])->getTexture());
        }
    }
    EXPECT_EQ(salon->hairCap->getColor(), golden) << "the cap over her crown is her hair's colour";
    EXPECT_EQ(salon->isFrontHairStraight[241], HairSalon::kStraight);
    EXPECT_FLOAT_EQ(salon->FrontHair[250]->getScaleY(), PY()) << "past the hairdo's rows, full length";
}

TEST_F(HairSalonTest, OpensOnTheWashPageWithTheShampooActive) {
    enterSalon();
    EXPECT_EQ(salon->currentPage, 1);
    EXPECT_TRUE(salon->isShampooOn());
    for (int i = 1; i <= HairSalon::kToolCount; ++i) {
        bool washTool = i <= 3;
        EXPECT_EQ(salon->ToolIcon[i]->isVisible(), washTool) << "icon " << i;
        // Running actions are what mark a tool as active, so just the shampoo's icon may have one.
        EXPECT_EQ(salon->ToolIcon[i]->getNumberOfRunningActions() > 0, i == 1) << "icon " << i;
        // The active tool's shadow is hidden, which leaves those of the other two wash tools.
        EXPECT_EQ(salon->ToolShadow[i]->isVisible(), i == 2 || i == 3) << "shadow " << i;
    }
    for (int i = 1; i <= HairSalon::kBottleCount; ++i) EXPECT_FALSE(salon->ColorBottlePart2[i]->isVisible());
    EXPECT_FALSE(salon->prevButton->isVisible());
    EXPECT_EQ(salon->ToolIcon[toolNumber(HairTool::Shower)]->getAnchorPoint(), hair_salon::kShowerAnchor);
    EXPECT_FLOAT_EQ(salon->characterLayer->getScaleY(), 0.8f);
    EXPECT_EQ(salon->ColorBottlePart2[4]->getColor(), (tide::Color3B{218, 112, 214}));
}

TEST_F(HairSalonTest, EnteringStartsAFreshLookForTheLaterLevels) {
    // Values left from an earlier visit, set before entering so that only the entry itself can
    // clear them.
    look.HairFlag = 3;
    look.LipFlag = 5;
    look.TailFlag = 2;
    enterSalon();
    EXPECT_EQ(salon->whichLevel, 1);
    EXPECT_EQ(look.HairFlag, 0);
    EXPECT_EQ(look.LipFlag, 0);
    EXPECT_EQ(look.TailFlag, 0);
}

TEST_F(HairSalonTest, GreetsAfterASecondAndAHalfAndTakesTouchesFourSecondsIn) {
    TestLayout layout;
    layout.front[0] = {300, 500};
    enterSalon(layout);
    // A rotation of 180 hangs the strand down from its root at y 500, so the same drag crosses
    // hair both times and only the lock makes the difference.
    setStrand(salon->FrontHair[0], 180.0f, 1.0f);
    drag({300, 450}, {300, 350});
    EXPECT_FALSE(salon->toolInUse) << "locked";
    EXPECT_EQ(salon->bubbleBatch->getChildrenCount(), 0u);

    wait(1.5);
    EXPECT_EQ(effectsPlayed("IT'S TIME FOR THE HAIR TREATMENT.mp3"), 1u);
    // 1.5 + 2.5 = 4 seconds since entering, when the lock is released.
    wait(2.5);
    drag({300, 450}, {300, 350});
    EXPECT_GT(salon->bubbleBatch->getChildrenCount(), 0u);
}

// The counts the layout file claims, the counts the salon should work with, and the words its
// error must contain.
struct CountCase {
    int front;
    int back;
    int frontTaken;
    int backTaken;
    const char* logged;
};

class LayoutCounts : public HairSalonTest, public ::testing::WithParamInterface<CountCase> {};

// A count over 300 is cut to 300. One that is too small is used as it is, but is still reported.
TEST_P(LayoutCounts, AreCheckedAndClampedToWhatTheTablesHold) {
    const CountCase& c = GetParam();
    TestLayout layout;
    layout.frontCount = c.front;
    layout.backCount = c.back;
    // The capture has to exist before the salon is entered, because the counts are checked on the
    // way in.
    tide::LogCapture log;
    enterSalon(layout);
    EXPECT_EQ(salon->frontHairCount, c.frontTaken);
    EXPECT_EQ(salon->backHairCount, c.backTaken);
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"HairSalonConfig.plist", c.logged})) << c.logged;
    // The last front strand that has a row in the hairdo: with 200 strands it is index 199, with
    // 300 the table's length sets the limit. Its rotation shows that styling ran to the end.
    int styled = std::min(c.frontTaken, HairSalon::kStyledFrontStrands);
    EXPECT_FLOAT_EQ(salon->FrontHair[styled - 1]->getRotation(), hair_salon::defaultFrontStrand(styled - 1).rotation);
}

// One count is wrong in each case and the other stays at 242, so the logged words can be traced to
// a single cause.
INSTANTIATE_TEST_SUITE_P(Files, LayoutCounts,
                         ::testing::Values(CountCase{320, 242, 300, 242, "320 front strands"},
                                           CountCase{242, 301, 242, 300, "301 back strands"},
                                           CountCase{200, 242, 200, 242, "200 front strands"},
                                           CountCase{242, 100, 242, 100, "100 back strands"}),
                         [](const ::testing::TestParamInfo<CountCase>& info) {
                             // Gives names such as 320Front242Back; gtest needs them unique and
                             // made of letters, digits or underscores.
                             return std::to_string(info.param.front) + "Front" + std::to_string(info.param.back) + "Back";
                         });

}  // namespace
}  // namespace game_test

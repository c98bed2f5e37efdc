// The care tools on strands placed by the test: shampoo bubbles, the towel's turn and wipe, the
// shower's drops, the dryer's turn and flutter, and the hair oil's regrowth.
#include <gtest/gtest.h>

#include <set>

#include "HairSalonParts.h"
#include "base/random.h"
#include "hair_salon_fixture.h"

namespace game_test {
namespace {

using tide::Vec2;

// A strand turns about its root, clockwise from straight up. At 180 one rooted here covers y 500
// down to about 285; at 90 it lies to the right along y 500.
constexpr Vec2 kRoot{300, 500};

class CareTools : public HairSalonTest {
protected:
    // Front strand 0 and back strand 0 at kRoot, front strand 1 beside them, 2 right of 600
    // (placed at 613) and 3 high on the left (placed at (100, 822)), all straight, hanging
    // straight down at full length, with their rotations recorded.
    void SetUp() override {
        HairSalonTest::SetUp();
        TestLayout layout;
        // Strand images are 56 points wide, so front strands 0 and 1, ten points apart, overlap: a
        // point such as (305, 400) lies over both.
        layout.front = {{0, kRoot}, {1, kRoot + Vec2{10, 0}}, {2, {620, 500}}, {3, {100, 900}}};
        layout.back = {{0, kRoot}};
        enterSalon(layout);
        for (int i = 0; i < 4; ++i) {
            setStrand(front(i), 180.0f, 1.0f);
            setStyle(true, i, HairSalon::kStraight);
        }
        setStrand(back(0), 180.0f, 1.0f);
        setStyle(false, 0, HairSalon::kStraight);
        // This has to follow the posing above, because the towel measures its turn from the
        // recorded rotation. The towel tests count on 180 being the recorded value.
        salon->SetPreviousRotation();
        // Fixes the random draws, so the loops that repeat the shower until drops appear go the
        // same way on each run.
        tide::seedRandom(11);
    }
    tide::Sprite* front(int i) const { return salon->FrontHair[i]; }
    tide::Sprite* back(int i) const { return salon->BackHair[i]; }
    std::size_t bubbles() const { return salon->bubbleBatch->getChildrenCount(); }
    std::size_t drops() const { return salon->dropBatch->getChildrenCount(); }
    float s() const { return undistortedScale(); }
};

struct BubbleCase {
    const char* what;
    Vec2 at;
    std::size_t bubbles;
};

TEST_F(CareTools, ShampooMakesOneBubbleOverTheFrontHairLeftOf600) {
    const BubbleCase cases[] = {
        {"over two overlapping strands", {305, 400}, 1},
        {"over a strand right of 600", {620, 400}, 0},
        {"beside the hair", {150, 400}, 0},
    };
    for (const BubbleCase& c : cases) {
        std::size_t before = bubbles();
        // Read before the step, since a new bubble takes this tag and the counter then moves on by
        // one.
        int tag = salon->nextBubbleTag;
        salon->Shampoo_Method(c.at);
        EXPECT_EQ(bubbles() - before, c.bubbles) << c.what;
        EXPECT_EQ(salon->shampooHand->getPosition(), c.at + Vec2(0, 50)) << c.what;
        if (c.bubbles) {
            tide::Node* bubble = salon->bubbleBatch->getChildByTag(tag);
            ASSERT_NE(bubble, nullptr) << c.what;
            EXPECT_EQ(bubble->getPosition(), c.at);
            EXPECT_EQ(salon->nextBubbleTag, tag + 1);
        }
    }
    // Only the first case made a bubble, and it took tag 5000. By 0.6 seconds it should have
    // swollen from its start into the band it then breathes in, 0.7 to 0.9 of S.
    wait(0.6);
    tide::Node* bubble = salon->bubbleBatch->getChildByTag(5000);
    EXPECT_GE(bubble->getScale(), 0.7f * s() - 0.01f) << "it swells and keeps breathing";
    EXPECT_LE(bubble->getScale(), 0.9f * s() + 0.01f);
}

TEST_F(CareTools, TowelTurnsTheStrandsUnderItAlongTheDrag) {
    // The drag runs (50, -50), right and down in equal parts, which is 135 degrees clockwise from
    // up. The strands were recorded at 180, so each turns by 135 - 180 = -45 and ends at 135.
    salon->touchStart = {250, 450};
    salon->Towel_Method({300, 400});
    EXPECT_FLOAT_EQ(front(0)->getRotation(), 135.0f) << "along the drag from (250, 450) to (300, 400)";
    EXPECT_FLOAT_EQ(front(1)->getRotation(), 135.0f);
    EXPECT_FLOAT_EQ(back(0)->getRotation(), 135.0f);
    EXPECT_FLOAT_EQ(front(2)->getRotation(), 180.0f) << "not under the towel";
    EXPECT_FLOAT_EQ(salon->FrontHairDragAngle[0], 135.0f);
    EXPECT_FLOAT_EQ(salon->FrontHairPrevRotation[1], 135.0f);
    EXPECT_EQ(salon->towelOnFace->getPosition(), Vec2(300, 400));
}

TEST_F(CareTools, TowelWipesTheBubblesAndDropsItCovers) {
    // A shower step may make no drop, so it is repeated until one appears, at most 20 times.
    // Strand 0 is turned back to 90 before each step because the shower leaves it hanging at 180,
    // where it is not wetted again.
    for (int round = 0; round < 20 && drops() == 0; ++round) {
        front(0)->setRotation(90.0f);
        salon->Shower_Method({420, 469});
    }
    ASSERT_EQ(drops(), 1u);
    // Kept as a copied position, since the towel is about to remove the drop itself.
    Vec2 drop = salon->dropBatch->getChildren().front()->getPosition();
    salon->Shampoo_Method(drop + Vec2(0, 20));
    salon->Shampoo_Method({100, 700});
    ASSERT_EQ(bubbles(), 2u);
    // A drag that starts and ends on the drop has no length, so this step is about what the towel
    // covers, not about turning. The bubble 20 points above the drop goes with it; the one at
    // (100, 700) is far off and stays.
    salon->touchStart = drop;
    salon->Towel_Method(drop);
    EXPECT_EQ(drops(), 0u);
    ASSERT_EQ(bubbles(), 1u);
    EXPECT_EQ(salon->bubbleBatch->getChildren().front()->getPosition(), Vec2(100, 700)) << "out of its reach";
}

TEST_F(CareTools, TowelTurnsByHowFarTheDragMovedFromTheRecordedRotation) {
    // The drag points right, at 90, which is 90 less than the recorded 180. That difference is
    // added to the current 100, giving 10, so the strand does not simply snap to the direction of
    // the drag.
    front(0)->setRotation(100.0f);  // turned since it was recorded at 180
    salon->touchStart = {300, 500};
    salon->Towel_Method({400, 500});
    EXPECT_FLOAT_EQ(front(0)->getRotation(), 100.0f + (90.0f - 180.0f));
}

TEST_F(CareTools, ShowerHangsTheStrandsItMeetsAndDropsFallAlongThem) {
    front(0)->setRotation(90.0f);
    back(0)->setRotation(45.0f);
    Vec2 p{kRoot.x + 120, kRoot.y - 31};  // the probe lands at (300, 480), by the roots
    salon->Shower_Method(p);
    EXPECT_EQ(salon->hitProbe->getPosition(), Vec2(300, 480));
    EXPECT_FLOAT_EQ(salon->hitProbe->getScale(), 4.0f * s());
    EXPECT_EQ(salon->showerParticle->getPosition(), p + Vec2(-90, 115));
    EXPECT_FLOAT_EQ(front(0)->getRotation(), 180.0f);
    EXPECT_FLOAT_EQ(back(0)->getRotation(), 180.0f);
    EXPECT_FLOAT_EQ(salon->FrontHairPrevRotation[0], 180.0f);

    // The next tag shows whether a drop was made at all. Counting the live drops would not do,
    // since drops can also be removed.
    int made = salon->nextDropTag;
    for (int step = 0; step < 4; ++step) salon->Shower_Method(p);
    EXPECT_EQ(salon->nextDropTag, made) << "a strand hanging at 180 is not wetted again";
}

TEST_F(CareTools, DropsAppearAlongTheStrandTheyFallFrom) {
    // The finger at (420, 469) puts the probe at (300, 480), within the 28 points that a strand
    // lying at 90 reaches below its axis.
    for (int round = 0; round < 12 && drops() < 2; ++round) {
        front(0)->setRotation(90.0f);
        back(0)->setRotation(90.0f);
        salon->Shower_Method({420, 469});
    }
    ASSERT_GT(drops(), 0u);
    for (const auto& drop : salon->dropBatch->getChildren()) {
        // The strand lay along y 500 when the step began, yet its drops share the root's x. They
        // are therefore placed along the strand as it hangs after the shower has turned it.
        EXPECT_FLOAT_EQ(drop->getPositionX(), kRoot.x);
        EXPECT_LE(drop->getPositionY(), kRoot.y);
        EXPECT_GE(drop->getPositionY(), kRoot.y - kStrandHeight);
        EXPECT_EQ(drop->getScale(), 0.0f) << "it swells from nothing";
    }
}

TEST_F(CareTools, DropsStayOnWhatIsLeftOfACutStrand) {
    salon->removeAllBubblesAndDrops();
    for (int round = 0; round < 30 && drops() < 5; ++round) {
        // The length is set again along with the rotation. At 0.25 the strand is 53.75 points
        // long, so no drop may lie below y 446.25.
        setStrand(front(0), 90.0f, 0.25f);
        salon->Shower_Method({420, 469});
    }
    ASSERT_GE(drops(), 5u);
    for (const auto& drop : salon->dropBatch->getChildren()) {
        EXPECT_GE(drop->getPositionY(), kRoot.y - 0.25f * kStrandHeight) << "below the cut strand's end";
    }
}

TEST_F(CareTools, DropsMadeOverHerFaceGoInTheSameStep) {
    // Forty strands rooted on the top edge of the face's rectangle: drops along them fall
    // inside it or below it.
    TestLayout layout;
    // Opening a second salon replaces the one from SetUp, so from here on the strands are reached
    // through the new salon pointer.
    for (int i = 0; i < 40; ++i) layout.front[i] = {384, 654};
    enterSalon(layout);
    for (int i = 0; i < 40; ++i) setStrand(salon->FrontHair[i], 90.0f, 1.0f);
    // Seeded after the salon has opened, so that the draws start afresh at the shower step.
    tide::seedRandom(3);
    salon->Shower_Method({504, 629});
    // Tags start at 2000, so the difference is the number of drops made. It exceeds the number
    // still there only if some were removed within the step. A hanging strand here runs from y 654
    // to 439, and its top 80 points cross the face.
    EXPECT_GT(salon->nextDropTag - 2000, static_cast<int>(drops())) << "some fell on her face and went";
    tide::Rect face{230, 574, 308, 80};
    for (const auto& drop : salon->dropBatch->getChildren()) {
        EXPECT_FALSE(face.containsPoint(drop->getPosition())) << drop->getPositionY();
    }
}

TEST_F(CareTools, DryerTurnsLiveStrandsAwayAndLaysFrontStrandsByDistance) {
    salon->BlowerMethod({300, 600});
    EXPECT_FLOAT_EQ(front(0)->getRotation(), 180.0f) << "blown from straight above, it hangs down";
    EXPECT_EQ(front(0)->getLocalZOrder(), 1700);
    salon->BlowerMethod({200, 500});
    EXPECT_FLOAT_EQ(front(0)->getRotation(), 90.0f) << "blown from its left, it points right";
    EXPECT_FLOAT_EQ(back(0)->getRotation(), 90.0f);
    EXPECT_EQ(back(0)->getLocalZOrder(), 0);

    front(1)->setScale(0.04f * s());  // a stub keeps its direction, but not its depth
    front(1)->setRotation(10.0f);
    // The finger is 100 points above strand 1's root at (310, 500), the same distance that gave
    // strand 0 its 1700. The blow before came from 110 points away, so the depth must be worked
    // out anew even for a stub.
    salon->BlowerMethod({310, 600});
    EXPECT_FLOAT_EQ(front(1)->getRotation(), 10.0f);
    EXPECT_EQ(front(1)->getLocalZOrder(), 1700);
}

TEST_F(CareTools, DryersTouchMakesTheStrandsFlutterInTheFramesOfTheirStyle) {
    wait(4.0);
    salon->nextPage();
    ASSERT_TRUE(salon->isDryerOn());
    // The image and the recorded style are changed together, as setStyle does, so that they agree
    // when the flutter picks its frames.
    front(1)->setSpriteFrame(salon->strandFrame(HairSalon::kCurly));
    salon->isFrontHairStraight[1] = HairSalon::kCurly;
    front(2)->setScale(0.04f * s());
    down({100, 700});
    std::set<tide::Texture2D*> straight, curly, stub;
    // Each set gathers the different textures a strand shows over 40 frames. A fluttering strand
    // must show exactly two, the still and the flutter image of its own style, and never one of
    // another style.
    for (int frame = 0; frame < 40; ++frame) {
        straight.insert(front(0)->getTexture());
        curly.insert(front(1)->getTexture());
        stub.insert(front(2)->getTexture());
        director.stepFrames(1);
    }
    EXPECT_EQ(straight, (std::set<tide::Texture2D*>{salon->strandFrame(1)->getTexture(), salon->flutterFrame(1)->getTexture()}));
    EXPECT_EQ(curly, (std::set<tide::Texture2D*>{salon->strandFrame(2)->getTexture(), salon->flutterFrame(2)->getTexture()}));
    EXPECT_EQ(stub.size(), 1u) << "a stub does not flutter";
    EXPECT_FALSE(salon->eyelash->isVisible()) << "her eyes stay shut";
    EXPECT_EQ(effectsPlayed("HV_blower.mp3"), 1u);
    up({100, 700});
    EXPECT_EQ(front(0)->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(salon->eyelash->isVisible());
}

struct OilCase {
    const char* what;
    float scaleX, scaleY;  // times S
    bool visible;
    float grownX, grownY;  // times S
};

// One step adds 0.1 to a length below full and does not trim the result, so 0.95 becomes 1.05,
// while 1.0 stays as it is. It also restores a stub's width and shows a hidden strand again.
TEST_F(CareTools, HairOilGrowsShortStrandsBackATenthAtATime) {
    const OilCase cases[] = {
        {"a strand at 0.95", 1.0f, 0.95f, true, 1.0f, 1.05f},
        {"a full strand", 1.0f, 1.0f, true, 1.0f, 1.0f},
        {"a stub", 0.04f, 0.04f, true, 1.0f, 0.14f},
        {"a razored strand", 1.0f, 0.1f, false, 1.0f, 0.2f},
    };
    for (const OilCase& c : cases) {
        front(0)->setScale(c.scaleX * s(), c.scaleY * s());
        front(0)->setVisible(c.visible);
        salon->HairOilMethod(kRoot + Vec2(0, 2));
        EXPECT_NEAR(front(0)->getScaleX(), c.grownX * s(), 1e-5f) << c.what;
        EXPECT_NEAR(front(0)->getScaleY(), c.grownY * s(), 1e-5f) << c.what;
        EXPECT_TRUE(front(0)->isVisible()) << c.what;
    }
    front(0)->setScale(s(), 0.95f * s());
    // The first step takes 0.95 to 1.05. The other two find the strand past full length and add
    // nothing.
    for (int step = 0; step < 3; ++step) salon->HairOilMethod(kRoot + Vec2(0, 2));
    EXPECT_NEAR(front(0)->getScaleY(), 1.05f * s(), 1e-5f) << "once at full length it stops";
    EXPECT_TRUE(salon->eyebrow->getTexture() == director.getTextureCache().getTextureForKey("HV_Eyebrow_Happy.png"));
    EXPECT_EQ(salon->magicParticle->getPosition(), kRoot + Vec2(0, 2));
}

TEST_F(CareTools, HairOilReachesAStubByItsRootUnderTheProbe) {
    front(2)->setScale(0.04f * s());
    front(2)->setRotation(0.0f);
    // At 0.04 the stub is about 2 points wide and 9 long, so a finger 5 points to the side misses
    // its image. Only the wider reach of the probe finds it.
    salon->HairOilMethod({618, 503});  // beside the stub, its root (613, 500) under the probe
    EXPECT_NEAR(front(2)->getScaleY(), 0.14f * s(), 1e-5f);
}

}  // namespace
}  // namespace game_test

// The styling tools on strands placed by the test: the comb's turn, the irons' images and
// styles, and the colour of a bottle with its puffs.
#include <gtest/gtest.h>

#include <functional>

#include "hair_salon_fixture.h"

namespace game_test {
namespace {

using tide::Vec2;

// The corrections made on entry leave a front or back root at this point where it is, so strands
// stored here also stand here.
constexpr Vec2 kRoot{300, 500};

// Shared start for the tests that call a tool's step directly, without going through touches. With
// three strands on one root, a single point under the finger reaches both layers.
class StylingTools : public HairSalonTest {
protected:
    // Front strands 0 and 1 both at kRoot, back strand 0 there too: straight, hanging down at
    // full length, their rotations recorded.
    void SetUp() override {
        HairSalonTest::SetUp();
        TestLayout layout;
        layout.front = {{0, kRoot}, {1, kRoot}};
        layout.back = {{0, kRoot}};
        enterSalon(layout);
        for (int i = 0; i < 2; ++i) {
            setStrand(salon->FrontHair[i], 180.0f, 1.0f);
            setStyle(true, i, HairSalon::kStraight);
        }
        setStrand(salon->BackHair[0], 180.0f, 1.0f);
        setStyle(false, 0, HairSalon::kStraight);
        // Comes last because it records the rotations as they are now; any later change by a test
        // needs a new recording.
        salon->SetPreviousRotation();
    }
    tide::Sprite* front(int i = 0) const { return salon->FrontHair[i]; }
    float s() const { return undistortedScale(); }
    // Shrinks a strand to 4% of its undistorted size, short enough for the comb and the irons to
    // pass over it.
    void makeStub(tide::Sprite* strand) const { strand->setScale(0.04f * s()); }
};

// Where the drag gets to, and the rotation the strand should then have.
struct CombCase {
    Vec2 reached;
    float rotation;
};

// Rotation counts clockwise from straight up. From (300, 500), a drag to (300, 400) points down
// and gives 180, while one to (400, 500) points right and gives 90.
TEST_F(StylingTools, CombTurnsTheStrandsUnderItAlongTheDrag) {
    const CombCase cases[] = {{{300, 400}, 180.0f}, {{400, 500}, 90.0f}};
    for (const CombCase& c : cases) {
        front()->setPosition(c.reached + Vec2(0, 50));  // under the finger where the drag has got to
        setStrand(front(), 180.0f, 1.0f);
        // The previous case may have left another rotation on record, so the reset strand is
        // recorded again before it is combed.
        salon->SetPreviousRotation();
        // The comb takes its direction from the touch's start to the point reached. No touch is
        // sent here, so the start is set by hand.
        salon->touchStart = {300, 500};
        salon->CombMethod(c.reached);
        EXPECT_FLOAT_EQ(front()->getRotation(), c.rotation) << "combed to " << c.reached.x << ", " << c.reached.y;
        EXPECT_EQ(salon->hitProbe->getPosition(), c.reached);
    }
}

// One iron: the step it applies, and the image and style value that step should leave on a strand.
// The name becomes part of the test's name.
struct IronCase {
    const char* name;
    void (HairSalon::*step)(Vec2);
    const char* image;
    int style;
};

class Irons : public StylingTools, public ::testing::WithParamInterface<IronCase> {};

TEST_P(Irons, GiveTheStrandsUnderThemTheirStyleAndNothingElse) {
    const IronCase& c = GetParam();
    // The strands start in a style other than the iron's, curly for the straightener and straight
    // for the two curlers, so that a step which did nothing would fail.
    setStyle(true, 0, c.style == HairSalon::kStraight ? HairSalon::kCurly : HairSalon::kStraight);
    setStyle(false, 0, c.style == HairSalon::kStraight ? HairSalon::kCurly : HairSalon::kStraight);
    // A colour no tool gives here, to show that changing the image leaves the dye alone.
    front()->setColor({1, 2, 3});
    makeStub(front(1));
    // The step is a pointer to a member function, which std::invoke calls on the salon. The point
    // lies 80 below the roots, on the hanging strands.
    std::invoke(c.step, salon, Vec2{300, 420});
    EXPECT_TRUE(shows(front(), c.image)) << c.name;
    EXPECT_EQ(salon->isFrontHairStraight[0], c.style);
    EXPECT_TRUE(shows(salon->BackHair[0], c.image));
    EXPECT_EQ(salon->isBackHairStraight[0], c.style);
    EXPECT_FLOAT_EQ(front()->getRotation(), 180.0f);
    EXPECT_FLOAT_EQ(front()->getScaleY(), PY());
    EXPECT_EQ(front()->getColor(), (tide::Color3B{1, 2, 3}));
    EXPECT_EQ(salon->isFrontHairStraight[1], HairSalon::kStraight) << "a stub keeps its style";
}

INSTANTIATE_TEST_SUITE_P(
    Styles, Irons,
    ::testing::Values(IronCase{"straightener", &HairSalon::StraightMethod, "HV_Straight_Hair_1.png", HairSalon::kStraight},
                      IronCase{"curler", &HairSalon::CurlMethod, "HV_Curl_Hair_1.png", HairSalon::kCurly},
                      IronCase{"softCurler", &HairSalon::SoftCurlMethod, "HV_Soft_Curl_Hair_1.png",
                               HairSalon::kSoftCurly}),
    [](const ::testing::TestParamInfo<IronCase>& info) { return std::string(info.param.name); });

TEST_F(StylingTools, BottleFourDyesEveryLiveStrandUnderTheFingerWithAPuffEach) {
    salon->chooseBottle(4);
    EXPECT_TRUE(salon->isColorOn());
    EXPECT_EQ(salon->selectedColor, (std::array<int, 3>{218, 112, 214}));
    // Leaves two live strands under the finger, so two puffs are expected and not three.
    salon->BackHair[0]->setVisible(false);
    std::size_t before = salon->getChildrenCount();
    // A known depth for one strand, so that its puff can be told from the other by a depth of 1200
    // + 1.
    salon->reorderChild(front(1), 1200);
    const tide::Color3B golden = salon->hairCap->getColor();
    // Far from all hair: neither the cap nor, as the count below shows, the number of children may
    // change.
    salon->ColorMethod({-1000, -1000});
    EXPECT_EQ(salon->hairCap->getColor(), golden) << "a step over no hair dyes nothing";
    salon->ColorMethod({300, 420});
    const tide::Color3B orchid{218, 112, 214};
    EXPECT_EQ(front(0)->getColor(), orchid);
    EXPECT_EQ(front(1)->getColor(), orchid);
    EXPECT_EQ(salon->hairCap->getColor(), golden) << "two locks dyed leave the crown under the rest golden";
    EXPECT_NE(salon->BackHair[0]->getColor(), orchid) << "hidden";
    ASSERT_EQ(salon->getChildrenCount(), before + 2) << "a puff for each strand dyed";
    int puffsOverFront1 = 0;
    for (const auto& child : salon->getChildren()) {
        // The puffs are added among the salon's other children, so they are picked out by their
        // image.
        if (!shows(child.get(), "HV_HairParticleImage.png")) continue;
        EXPECT_EQ(child->getColor(), orchid);
        EXPECT_EQ(child->getPosition(), Vec2(300, 420));
        puffsOverFront1 += child->getLocalZOrder() == 1201;
    }
    EXPECT_EQ(puffsOverFront1, 1) << "just above the strand it dyed";
    // The puffs remove themselves within 0.2 seconds, which brings the count back to what it was.
    wait(0.2);
    EXPECT_EQ(salon->getChildrenCount(), before);
}

// The cap shows between the locks over her crown, so it has the colour most of her live hair
// has once a bottle has dyed some: each case colours every strand but the three under the
// finger, which bottle 4 then dyes orchid.
TEST_F(StylingTools, TheCapOverHerCrownHasTheColourMostOfHerHairHas) {
    // Read before any dyeing, while the cap still has the colour of the default hairdo.
    const tide::Color3B golden = salon->hairCap->getColor();
    const tide::Color3B orchid{218, 112, 214};
    const tide::Color3B teal{0, 128, 128};
    struct Case {
        const char* name;
        tide::Color3B rest;
        tide::Color3B cap;
    };
    const Case cases[] = {
        {"the rest golden", golden, golden},
        {"the rest already orchid", orchid, orchid},
        {"the rest teal, dyed before", teal, teal},
    };
    salon->chooseBottle(4);
    for (const Case& c : cases) {
        for (const HairSalon::HairLayer& layer : {salon->frontLayer(), salon->backLayer()}) {
            for (tide::Sprite* strand : layer.strands) strand->setColor(c.rest);
        }
        // Back to golden for each case, so that the cap's colour comes from this step and not from
        // the case before.
        salon->hairCap->setColor(golden);
        salon->ColorMethod({300, 420});
        // Proves that the step reached hair; otherwise a golden cap in the first case would mean
        // nothing.
        ASSERT_EQ(front(0)->getColor(), orchid) << c.name;
        EXPECT_EQ(salon->hairCap->getColor(), c.cap) << c.name;
    }
}

TEST_F(StylingTools, ColourIsTakenModulo256) {
    // The selected colour is held as ints but a sprite's channels are bytes: 266 becomes 10, 532
    // becomes 20, and 30 stays.
    salon->selectedColor = {256 + 10, 512 + 20, 30};
    salon->ColorMethod({300, 420});
    EXPECT_EQ(front()->getColor(), (tide::Color3B{10, 20, 30}));
}

TEST_F(StylingTools, CombIgnoresStubsAndHiddenStrands) {
    // Each front strand is exempt for a different reason: the first is visible but too short, the
    // second has its full length but is hidden.
    makeStub(front(0));
    front(1)->setVisible(false);
    salon->BackHair[0]->setVisible(false);
    salon->touchStart = {300, 500};
    salon->CombMethod({400, 500});
    EXPECT_FLOAT_EQ(front(0)->getRotation(), 180.0f);
    EXPECT_FLOAT_EQ(front(1)->getRotation(), 180.0f);
}

}  // namespace
}  // namespace game_test

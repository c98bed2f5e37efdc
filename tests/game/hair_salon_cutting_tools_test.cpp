// The cutting tools on strands placed by the test: where the scissor, trimmer and razor cut, how
// short strands become stubs or go, and the pieces that fall.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HairSalonParts.h"
#include "base/random.h"
#include "hair_salon_fixture.h"

namespace game_test {
namespace {

using tide::Vec2;

constexpr Vec2 kRoot{300, 500};

class CuttingTools : public HairSalonTest {
protected:
    // Front strand 0 and back strand 0 at kRoot, straight, hanging down at full length; front
    // strand 1 off to the side at (400, 500).
    void SetUp() override {
        HairSalonTest::SetUp();
        TestLayout layout;
        // Strand 1 spans x 372 to 428, clear of the cuts made around x 300. Front and back strand
        // 0 share a root, so one cut meets both.
        layout.front = {{0, kRoot}, {1, {400, 500}}};
        layout.back = {{0, kRoot}};
        enterSalon(layout);
        for (tide::Sprite* strand : {front(), salon->FrontHair[1], back()}) setStrand(strand, 180.0f, 1.0f);
        tide::seedRandom(5);
    }
    tide::Sprite* front() const { return salon->FrontHair[0]; }
    tide::Sprite* back() const { return salon->BackHair[0]; }
    float s() const { return undistortedScale(); }

    // The cut pieces falling now: sprites of a strand image that are not strands.
    std::vector<tide::Sprite*> pieces() const {
        // The pieces carry no mark of their own and are known by their texture. The result keeps
        // the order of the salon's children, which matters to the test that takes the last one.
        // The pointers do not own the pieces and must not be used once these have gone.
        std::vector<tide::Sprite*> found;
        for (const auto& child : salon->getChildren()) {
            auto* sprite = dynamic_cast<tide::Sprite*>(child.get());
            if (!sprite || isStrand(sprite)) continue;
            for (int style = 1; style <= 3; ++style) {
                if (sprite->getTexture() == salon->strandFrame(style)->getTexture()) found.push_back(sprite);
            }
        }
        return found;
    }
    // A strand shows the same images as the pieces, so it has to be ruled out by its identity, in
    // both layers and whether visible or not.
    bool isStrand(const tide::Sprite* sprite) const {
        for (const HairSalon::HairLayer& layer : {salon->frontLayer(), salon->backLayer()}) {
            for (tide::Sprite* strand : layer.strands) {
                if (strand == sprite) return true;
            }
        }
        return false;
    }
};

// The new length is the distance from root to finger over the length of the image: 100 / 215,
// about 0.465. The strand then ends at y 400, so a finger at 350 touches nothing, while one at 440
// cuts it to 60 / 215, about 0.279.
TEST_F(CuttingTools, ScissorCutsAStrandToEndAtTheFinger) {
    salon->SccisorMethod({300, 400});
    EXPECT_FLOAT_EQ(front()->getScaleY(), 100.0f / kStrandHeight * s()) << "100 points along the image";
    EXPECT_FLOAT_EQ(back()->getScaleY(), 100.0f / kStrandHeight * s());
    EXPECT_EQ(salon->hitProbe->getPosition(), Vec2(300, 400));

    salon->SccisorMethod({300, 350});
    EXPECT_FLOAT_EQ(front()->getScaleY(), 100.0f / kStrandHeight * s()) << "past its new end the finger is off the strand";
    salon->SccisorMethod({300, 440});
    EXPECT_FLOAT_EQ(front()->getScaleY(), 60.0f / kStrandHeight * s()) << "nearer the root it cuts again, shorter";
}

TEST_F(CuttingTools, CutRatioCountsTheDistanceInWholePoints) {
    // The fraction is dropped, not rounded: 99.9 counts as 99, where rounding would give 100.
    salon->SccisorMethod({300, 400.1f});  // 99.9 points from the root
    EXPECT_FLOAT_EQ(front()->getScaleY(), 99.0f / kStrandHeight * s());
}

struct ShortCase {
    const char* tool;
    // A pointer to the tool's method, so that one test body can run each tool through std::invoke.
    void (HairSalon::*step)(Vec2);
    float scaleX, scaleY;  // of the short strand after the step, times S
    bool visible;
    bool piece;  // a piece always falls
};

class ShortStrands : public CuttingTools, public ::testing::WithParamInterface<ShortCase> {};

// At 0.2 a strand is 43 points long, and the finger is 40 along it. The scissor leaves such a
// strand as it is, the trimmer shrinks both scales to 0.04, and the razor hides it with its scales
// unchanged.
TEST_P(ShortStrands, AreLeftAloneStubbedOrTakenAway) {
    const ShortCase& c = GetParam();
    setStrand(front(), 180.0f, 0.2f);
    setStrand(back(), 180.0f, 0.2f);
    Vec2 p{300, 460};  // 40 points along, inside what is left of them
    std::invoke(c.step, salon, p);
    EXPECT_NEAR(front()->getScaleX(), c.scaleX * s(), 1e-5f) << c.tool;
    EXPECT_NEAR(front()->getScaleY(), c.scaleY * s(), 1e-5f) << c.tool;
    EXPECT_EQ(front()->isVisible(), c.visible) << c.tool;
    EXPECT_EQ(pieces().size(), c.piece ? 2u : 0u) << c.tool << ": one piece from each strand";
}

// The tool's name becomes part of the test's name, so it must be unique here and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tools, ShortStrands,
                         ::testing::Values(ShortCase{"scissor", &HairSalon::SccisorMethod, 1.0f, 0.2f, true, false},
                                           ShortCase{"trimmer", &HairSalon::TrimmerMethod, 0.04f, 0.04f, true, true},
                                           ShortCase{"razor", &HairSalon::RazorMethod, 1.0f, 0.2f, false, true}),
                         [](const ::testing::TestParamInfo<ShortCase>& info) { return std::string(info.param.tool); });

TEST_F(CuttingTools, TrimmerAndRazorCutLongStrandsToTheFinger) {
    salon->TrimmerMethod({300, 400});
    EXPECT_FLOAT_EQ(front()->getScaleY(), 100.0f / kStrandHeight * s());
    // The trimmer has left the strand ending right at the finger, so it gets its full length back
    // to give the razor something to cut.
    setStrand(front(), 180.0f, 1.0f);
    salon->RazorMethod({300, 400});
    EXPECT_FLOAT_EQ(front()->getScaleY(), 100.0f / kStrandHeight * PY());
    EXPECT_TRUE(salon->lips->getTexture() == director.getTextureCache().getTextureForKey("HV_Lips_Angry.png"))
        << "the razor makes her sad";
    EXPECT_FALSE(salon->isScheduled(hair_salon::kExpressionKey));
}

TEST_F(CuttingTools, RazorFindsAStubBesideTheFingerAndTakesItAway) {
    front()->setScale(0.04f * s());
    // The finger is 15 points to the side of a stub about 2 points wide, so it is the enlarged
    // probe that finds it. The probe must shrink again afterwards, or the next tool to use it
    // would reach too far.
    salon->RazorMethod({315, 495});
    EXPECT_FALSE(front()->isVisible());
    EXPECT_FLOAT_EQ(salon->hitProbe->getScale(), s()) << "the probe is back to its size";
    salon->HairOilMethod(kRoot);
    EXPECT_TRUE(front()->isVisible()) << "hair oil brings it back";
    EXPECT_FLOAT_EQ(front()->getScaleX(), PX());
}

TEST_F(CuttingTools, PieceFallsFromTheCutInTheStrandsLookAndGoesInHalfASecond) {
    // Only the front strand is shortened. The back one keeps its full length and drops a piece as
    // well, hence the two pieces.
    setStrand(front(), 180.0f, 0.2f);
    front()->setColor({218, 112, 214});
    salon->reorderChild(front(), 1500);
    salon->TrimmerMethod({300, 460});
    std::vector<tide::Sprite*> fallen = pieces();
    ASSERT_EQ(fallen.size(), 2u);
    tide::Sprite* piece = fallen.back();  // the front strand's, drawn at its depth
    EXPECT_EQ(piece->getLocalZOrder(), 1500);
    EXPECT_EQ(piece->getColor(), (tide::Color3B{218, 112, 214}));
    EXPECT_EQ(piece->getPosition(), Vec2(300, 460));
    // 0.04 - 40 / 215 is about -0.146, and a negative scale draws the image upside down.
    EXPECT_NEAR(piece->getScaleY(), 0.04f * s() - 40.0f / kStrandHeight * s(), 1e-5f)
        << "the stub's length less the cut: flipped";
    wait(0.25);
    EXPECT_LT(piece->getPositionY(), 460.0f);
    EXPECT_LT(piece->getOpacity(), 255);
    // With the 0.25 seconds before, this makes 0.55, just past the half second a piece lasts. The
    // piece pointer is not used after this.
    wait(0.3);
    EXPECT_TRUE(pieces().empty());
}

// The finger at a corner of a short strand's tip is farther from the root than the strand is
// long (a 0.3 strand became 0.3077 under the trimmer and the razor).
struct CutTool {
    const char* name;
    void (HairSalon::*step)(Vec2);
};

class CutAtTheTip : public CuttingTools, public ::testing::WithParamInterface<CutTool> {};

TEST_P(CutAtTheTip, NeverLengthensAStrand) {
    const CutTool& tool = GetParam();
    const float length = 0.3f;
    const tide::Size size = front()->getContentSize();
    // Half a point in from each corner keeps the finger on the image. All four corners are tried,
    // so the test does not depend on which end of the image holds the root.
    for (Vec2 corner : {Vec2{0.5f, 0.5f}, Vec2{size.width - 0.5f, 0.5f}, Vec2{0.5f, size.height - 0.5f},
                        Vec2{size.width - 0.5f, size.height - 0.5f}}) {
        // Set anew for each corner, because the cut before may have shortened, stubbed or hidden
        // the strand.
        setStrand(front(), 180.0f, length);
        // Going through world space applies the strand's scale and rotation, so the point comes
        // out in the salon's coordinates, which the tools take.
        const Vec2 p = salon->convertToNodeSpace(front()->convertToWorldSpace(corner));
        std::invoke(tool.step, salon, p);
        // An upper bound only: a corner near the root may rightly cut the strand much shorter.
        EXPECT_LE(front()->getScaleY(), length * PY()) << tool.name << " at (" << p.x << ", " << p.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, CutAtTheTip,
                         ::testing::Values(CutTool{"scissor", &HairSalon::SccisorMethod},
                                           CutTool{"trimmer", &HairSalon::TrimmerMethod},
                                           CutTool{"razor", &HairSalon::RazorMethod}),
                         [](const ::testing::TestParamInfo<CutTool>& info) { return std::string(info.param.name); });

TEST_F(CuttingTools, CutsLeaveHiddenStrandsAlone) {
    front()->setVisible(false);
    // The strand is not reset between tools, since none of them may change it. The finger is at a
    // point where each would cut it if it were shown.
    for (void (HairSalon::*step)(Vec2) : {&HairSalon::SccisorMethod, &HairSalon::TrimmerMethod, &HairSalon::RazorMethod}) {
        std::invoke(step, salon, Vec2{300, 400});
        EXPECT_FLOAT_EQ(front()->getScaleY(), PY());
    }
}

}  // namespace
}  // namespace game_test

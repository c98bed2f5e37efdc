// Her default hairdo: the make-up of its table, and how it sits on the generated layout file's
// roots (a fringe that stops above her eyes, long sides, curls kept across her head).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "HairSalonDefaultStyle.h"
#include "hair_salon_fixture.h"

namespace game_test {
namespace {

using hair_salon::DefaultStrand;
using hair_salon::defaultBackStrand;
using hair_salon::defaultFrontStrand;

// Both lengths are compared with == below, which works as long as the table holds these very
// values and does not compute them.
constexpr float kFullLength = 1.0f;
constexpr float kStub = 0.04f;

struct Tally {
    int straight = 0, curly = 0, softCurly = 0;
};

// Takes the table as a function from row to strand, so the front and back tables share one count.
// Each comparison adds 0 or 1, and a row with a style outside the three would be left out of the
// tally.
Tally styles(int count, DefaultStrand (*row)(int)) {
    Tally tally;
    for (int i = 0; i < count; ++i) {
        int style = row(i).style;
        tally.straight += style == HairSalon::kStraight;
        tally.curly += style == HairSalon::kCurly;
        tally.softCurly += style == HairSalon::kSoftCurly;
    }
    return tally;
}

// Both ends count as inside.
bool between(float value, float low, float high) { return value >= low && value <= high; }

TEST(HairSalonDefaultStyle, HasTheStylesAndLengthsOfHerHairdo) {
    Tally front = styles(HairSalon::kStyledFrontStrands, defaultFrontStrand);
    Tally back = styles(HairSalon::kStyledBackStrands, defaultBackStrand);
    EXPECT_EQ(front.straight, 212);
    EXPECT_EQ(front.curly, 30);
    EXPECT_EQ(back.straight, 80);
    EXPECT_EQ(back.curly, 149);
    EXPECT_EQ(front.softCurly + back.softCurly, 0);

    int full = 0, stubs = 0, hanging = 0, curlsSideways = 0, straightDown = 0;
    // Sorts one row by length and by direction, adding to counters shared by the front and back
    // tables. A length that is neither full nor a stub must lie between 0.0083 and 0.48, so
    // nothing falls between 0.48 and full.
    auto tally = [&](DefaultStrand strand) {
        if (strand.length == kFullLength) {
            ++full;
        } else if (strand.length == kStub) {
            ++stubs;
        } else {
            EXPECT_TRUE(between(strand.length, 0.0083f, 0.48f)) << strand.length;
        }
        hanging += strand.rotation == 178.977f;
        if (strand.style == HairSalon::kCurly) {
            // Rotations run clockwise from up, so these two ranges lie around straight left (-90)
            // and straight right (90).
            curlsSideways += between(strand.rotation, -98, -81) || between(strand.rotation, 88, 108);
        } else {
            // Both ranges lie close to straight down, on either side of 180: -171 to -157 is the
            // same as 189 to 203.
            straightDown += between(strand.rotation, 137, 179) || between(strand.rotation, -171, -157);
        }
    };
    for (int i = 0; i < HairSalon::kStyledFrontStrands; ++i) tally(defaultFrontStrand(i));
    for (int i = 0; i < HairSalon::kStyledBackStrands; ++i) tally(defaultBackStrand(i));
    // There are only 30 + 149 = 179 curls, so at least 17 of the full-length strands are straight
    // ones.
    EXPECT_EQ(full, 196);
    EXPECT_EQ(stubs, 28);
    EXPECT_EQ(hanging, 110);
    // Whole-number division: 179 / 2 is 89, so at least 90 curls must point sideways. For the
    // straight strands below, 292 / 2 is 146, so at least 147 must hang.
    EXPECT_GT(curlsSideways, (30 + 149) / 2) << "most curls spread to the sides";
    EXPECT_GT(straightDown, (212 + 80) / 2) << "most straight strands hang down or slant back";
}

struct TellingRun {
    bool front;
    // Both rows belong to the run; a single row has the same first and last.
    int first, last;
    float rotation;
    float shortest, longest;
    int style;
};

// Pins stretches of the table where a shifted or swapped row would show. Front rows 0 to 10 and
// row 11, for instance, share a rotation, but the curls stop at row 10 and row 11 is a short
// straight strand.
TEST(HairSalonDefaultStyle, KeepsItsTellingRows) {
    const TellingRun runs[] = {
        {true, 0, 10, -91.2454f, 1.0f, 1.0f, HairSalon::kCurly},
        {true, 11, 11, -91.2454f, 0.188366f, 0.188366f, HairSalon::kStraight},
        {true, 12, 14, -90.0f, 0.168975f, 0.196676f, HairSalon::kStraight},
        {true, 24, 38, 178.977f, 0.04f, 0.257618f, HairSalon::kStraight},
        {true, 47, 55, 101.5601f, 1.0f, 1.0f, HairSalon::kCurly},
        {true, 75, 88, 178.977f, 0.404432f, 0.476454f, HairSalon::kStraight},
        {false, 203, 205, 80.5377f, 0.04f, 0.04f, HairSalon::kStraight},
        {false, 206, 214, -91.2454f, 1.0f, 1.0f, HairSalon::kCurly},
        {false, 227, 228, 94.3827f, 1.0f, 1.0f, HairSalon::kCurly},
    };
    for (const TellingRun& run : runs) {
        for (int i = run.first; i <= run.last; ++i) {
            DefaultStrand strand = run.front ? defaultFrontStrand(i) : defaultBackStrand(i);
            EXPECT_FLOAT_EQ(strand.rotation, run.rotation) << (run.front ? "front " : "back ") << i;
            // The small margin absorbs float rounding. Where shortest equals longest, it pins the
            // length to that one value.
            EXPECT_TRUE(between(strand.length, run.shortest - 1e-6f, run.longest + 1e-6f)) << i << ": " << strand.length;
            EXPECT_EQ(strand.style, run.style) << i;
        }
    }
    // Back rows 183 to 185 each have a rotation of their own, so they do not fit a run and are
    // checked one by one.
    const float backRotations[] = {170.5974f, 171.5864f, 172.875f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(defaultBackStrand(183 + i).rotation, backRotations[i]);
        EXPECT_EQ(defaultBackStrand(183 + i).length, kFullLength);
    }
}

// The hairdo on the generated layout, as the salon shows it.
class DefaultHairdo : public HairSalonTest {
protected:
    // Whether a front strand lies over the middle of an eye: its axis, from the root along its
    // rotation for its length, passes within `reach` of an eye's centre.
    bool coversAnEye(const tide::Sprite* strand, float reach) const {
        // The axis is taken a little shorter than the scaled image, at 0.97 of its length. A full
        // strand at scale 1 gives about 208.6 points.
        float length = strand->getScaleY() * kStrandHeight * 0.97f;
        float turn = tide::degreesToRadians(strand->getRotation());
        tide::Vec2 root = strand->getPosition();
        // Rotation is clockwise from up, so sine gives x and cosine gives y: 180 points to (0,
        // -1), straight down, and 90 to (1, 0), right.
        tide::Vec2 tip = root + tide::Vec2{std::sin(turn), std::cos(turn)} * length;
        for (const tide::Sprite* eye : {salon->eyeLanceLeft, salon->eyeLanceRight}) {
            // The eyes' positions are relative to the character layer, so they are converted
            // before being compared with the strands.
            tide::Vec2 centre = salon->characterLayer->convertToWorldSpace(eye->getPosition());
            tide::Vec2 along = tip - root;
            // Finds where along the strand the eye's centre is nearest, 0 at the root and 1 at the
            // tip. The clamp keeps that point on the strand, so an eye beyond the tip is measured
            // from the tip and not from the axis drawn on. The strand must have some length, or
            // this divides by zero.
            float t = std::clamp((centre - root).dot(along) / along.lengthSquared(), 0.0f, 1.0f);
            if ((root + along * t).distance(centre) < reach) return true;
        }
        return false;
    }
};

TEST_F(DefaultHairdo, LeavesHerEyesFreeAndFramesHerFace) {
    enterSalon();
    // Stops the test before the loop could index past the strands the layout gave.
    ASSERT_GE(salon->frontHairCount, HairSalon::kStyledFrontStrands);
    int longAtTheSides = 0;
    for (int i = 0; i < HairSalon::kStyledFrontStrands; ++i) {
        tide::Sprite* strand = salon->FrontHair[i];
        EXPECT_FALSE(coversAnEye(strand, 30.0f)) << "front strand " << i << " at " << strand->getPosition().x << ", "
                                                 << strand->getPosition().y;
        // Counts strands of exactly full length whose axis is within about 26 degrees of vertical,
        // since cos 26 is about 0.9. Where they are rooted is not looked at.
        longAtTheSides += strand->getScaleY() == PY() && std::abs(std::cos(tide::degreesToRadians(strand->getRotation()))) > 0.9f;
    }
    EXPECT_GE(longAtTheSides, 60);
}

// The curls that point sideways lie across her head, under the fringe or behind her head, rather
// than stretching out into the water: their tips stay within the span of the layer's roots.
TEST_F(DefaultHairdo, KeepsItsSidewaysCurlsAcrossHerHead) {
    enterSalon();
    constexpr float kMargin = 20.0f;
    for (const HairSalon::HairLayer& layer : {salon->frontLayer(), salon->backLayer()}) {
        // Each starts at the far side, so the first root inside 0 to 768 replaces both.
        float left = 768.0f, right = 0.0f;
        for (const tide::Sprite* strand : layer.strands) {
            left = std::min(left, strand->getPositionX());
            right = std::max(right, strand->getPositionX());
        }
        for (std::size_t i = 0; i < layer.strands.size(); ++i) {
            const tide::Sprite* strand = layer.strands[i];
            float sideways = std::sin(tide::degreesToRadians(strand->getRotation()));
            // Skips strands more than about 26 degrees off horizontal. Style is not checked, so a
            // straight strand lying sideways is held to the same limit.
            if (std::abs(sideways) < 0.9f) continue;
            // The sign of the sine carries the direction. A full strand at 90 and scale 1 ends
            // about 204 points right of its root, so that root must lie at least some 184 points
            // inside the right edge of the span.
            float tip = strand->getPositionX() + sideways * strand->getScaleY() * kStrandHeight * 0.95f;
            EXPECT_TRUE(tip > left - kMargin && tip < right + kMargin)
                << "strand " << i << " at x " << strand->getPositionX() << " reaches out to x " << tip;
        }
    }
}

}  // namespace
}  // namespace game_test

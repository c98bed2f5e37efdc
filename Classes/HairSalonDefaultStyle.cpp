#include "HairSalonDefaultStyle.h"

#include <span>

#include "HairSalon.h"
#include "ScreenMetrics.h"
#include "base/log.h"
#include "scene/sprite.h"

namespace hair_salon {

namespace {

constexpr int kStraight = HairSalon::kStraight;
constexpr int kCurly = HairSalon::kCurly;

// The colour of her hair when she arrives.
constexpr tide::Color3B kGolden{255, 208, 26};

// Nearly straight down: how the fringe and the long front strands hang.
constexpr float kHanging = 178.977f;
constexpr float kStub = 0.04f;

// A run of consecutive strands of one part of the hairdo; rotation and length go evenly from
// the first strand's to the last's.
struct Run {
    int first, last;
    float rotationFrom, rotationTo;
    float lengthFrom, lengthTo;
    int style;
};

constexpr Run kFront[] = {
    {0, 10, -91.2454f, -91.2454f, 1.0f, 1.0f, kCurly},            // curls floating out to her right
    {11, 11, -91.2454f, -91.2454f, 0.188366f, 0.188366f, kStraight},  // a short lock swept over her temple
    {12, 14, -90.0f, -90.0f, 0.168975f, 0.196676f, kStraight},
    {15, 19, -98.0f, -82.0f, 0.30f, 0.45f, kCurly},               // small curls below them
    {20, 22, -165.0f, -165.0f, kStub, kStub, kStraight},
    {23, 23, -171.0f, -171.0f, 0.30f, 0.30f, kStraight},
    {24, 38, kHanging, kHanging, 0.257618f, kStub, kStraight},     // the fringe from the hairline
    {39, 46, -160.0f, -170.0f, 1.0f, 1.0f, kStraight},            // long at her right temple
    {47, 55, 101.5601f, 101.5601f, 1.0f, 1.0f, kCurly},           // curls floating out to her left
    {56, 60, 90.0f, 100.0f, 0.30f, 0.45f, kCurly},
    {61, 74, 160.0f, 177.0f, 1.0f, 1.0f, kStraight},              // long at her left temple
    {75, 88, kHanging, kHanging, 0.476454f, 0.404432f, kStraight},  // the fringe from the crown
    {89, 112, -157.0f, -171.0f, 1.0f, 1.0f, kStraight},           // long down her right side
    {113, 136, 176.0f, 160.0f, 1.0f, 1.0f, kStraight},            // long down her left side
    {137, 217, kHanging, kHanging, 0.45f, 0.12f, kStraight},       // the fringe
    {218, 226, -171.0f, -168.0f, 0.25f, 0.12f, kStraight},        // the fringe's corners
    {227, 235, 172.0f, 177.0f, 0.12f, 0.25f, kStraight},
    {236, 241, -165.0f, -165.0f, kStub, kStub, kStraight},
};

constexpr Run kBack[] = {
    {0, 52, -98.0f, -81.0f, 0.48f, 0.25f, kCurly},  // a halo of curls to her right
    {53, 104, 88.0f, 108.0f, 0.25f, 0.48f, kCurly},  // and to her left
    {105, 121, -155.0f, -170.0f, 1.0f, 1.0f, kCurly},  // long curls down her back
    {122, 137, 170.0f, 150.0f, 1.0f, 1.0f, kCurly},
    {138, 167, -157.0f, -171.0f, 1.0f, 1.0f, kStraight},  // long straight hair down her back
    {168, 182, 140.0f, 170.0f, 1.0f, 1.0f, kStraight},
    {183, 183, 170.5974f, 170.5974f, 1.0f, 1.0f, kStraight},
    {184, 184, 171.5864f, 171.5864f, 1.0f, 1.0f, kStraight},
    {185, 185, 172.875f, 172.875f, 1.0f, 1.0f, kStraight},
    {186, 199, 160.0f, 175.0f, 1.0f, 1.0f, kStraight},
    {200, 202, -165.0f, -165.0f, kStub, kStub, kStraight},
    {203, 205, 80.5377f, 80.5377f, kStub, kStub, kStraight},
    {206, 214, -91.2454f, -91.2454f, 1.0f, 1.0f, kCurly},  // the longest curls, floating out
    {215, 226, -165.0f, -165.0f, kStub, kStub, kStraight},
    {227, 228, 94.3827f, 94.3827f, 1.0f, 1.0f, kCurly},
};

DefaultStrand rowOf(std::span<const Run> runs, int i) {
    for (const Run& run : runs) {
        if (i < run.first || i > run.last) continue;
        float t = run.last > run.first ? static_cast<float>(i - run.first) / static_cast<float>(run.last - run.first)
                                       : 0.0f;
        // Weighted so that a run's first and last strands take its end values exactly.
        auto between = [t](float from, float to) { return from == to ? from : from * (1.0f - t) + to * t; };
        return {between(run.rotationFrom, run.rotationTo), between(run.lengthFrom, run.lengthTo), run.style};
    }
    return {};
}

void style(const HairSalon::HairLayer& layer, int styled, DefaultStrand (*row)(int)) {
    int count = std::min(styled, static_cast<int>(layer.strands.size()));
    for (int i = 0; i < count; ++i) {
        DefaultStrand strand = row(i);
        layer.strands[static_cast<std::size_t>(i)]->setRotation(strand.rotation);
        layer.strands[static_cast<std::size_t>(i)]->setScaleY(strand.length * PY());
        layer.styles[static_cast<std::size_t>(i)] = strand.style;
    }
}

}  // namespace

DefaultStrand defaultFrontStrand(int i) { return rowOf(kFront, i); }

DefaultStrand defaultBackStrand(int i) { return rowOf(kBack, i); }

}  // namespace hair_salon

void HairSalon::SetDefaultHait() {
    using namespace hair_salon;
    HairLayer front = frontLayer();
    HairLayer back = backLayer();
    style(front, kStyledFrontStrands, defaultFrontStrand);
    style(back, kStyledBackStrands, defaultBackStrand);
    for (const HairLayer& layer : {front, back}) {
        for (std::size_t i = 0; i < layer.strands.size(); ++i) {
            layer.strands[i]->setColor(kGolden);
            if (tide::SpriteFrame* image = strandFrame(layer.styles[i])) layer.strands[i]->setSpriteFrame(image);
        }
    }
    SetPreviousRotation();
}

#include "HairSalonDefaultStyle.h"

#include <span>

namespace hair_salon {

namespace {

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

// Her right is the left of the picture. The layout file roots each part where it sits in this
// hairdo: the curls that point sideways lie across her head, under the fringe in front or behind
// her head at the back, so that nothing but the parting, the fringe, the long sides and the ringlets shows in
// front, and behind her only the long hair that falls past her face and shoulders.
constexpr Run kFront[] = {
    {0, 10, -91.2454f, -91.2454f, 1.0f, 1.0f, kCurly},                // curls across her crown, under the fringe
    {11, 11, -91.2454f, -91.2454f, 0.188366f, 0.188366f, kStraight},  // short locks under the fringe
    {12, 14, -90.0f, -90.0f, 0.168975f, 0.196676f, kStraight},
    {15, 19, 172.0f, 178.0f, 0.30f, 0.45f, kCurly},                   // ringlets at her left temple
    {20, 22, -165.0f, -165.0f, kStub, kStub, kStraight},
    {23, 23, -171.0f, -171.0f, 0.30f, 0.30f, kStraight},
    {24, 38, kHanging, kHanging, 0.257618f, kStub, kStraight},         // the fringe at her hairline
    {39, 46, -160.0f, -170.0f, 1.0f, 1.0f, kStraight},                // long from her right temple
    {47, 55, 101.5601f, 101.5601f, 1.0f, 1.0f, kCurly},               // curls swept across the fringe
    {56, 60, -172.0f, -178.0f, 0.30f, 0.45f, kCurly},                 // ringlets at her right temple
    {61, 74, 160.0f, 177.0f, 1.0f, 1.0f, kStraight},                  // long from her left temple
    {75, 88, kHanging, kHanging, 0.476454f, 0.404432f, kStraight},     // the fringe from her crown
    {89, 112, -157.0f, -171.0f, 1.0f, 1.0f, kStraight},               // long down her right side
    {113, 136, 160.0f, 176.0f, 1.0f, 1.0f, kStraight},                // long down her left side
    {137, 217, kHanging, kHanging, 0.45f, 0.12f, kStraight},           // the fringe
    {218, 226, -115.0f, -150.0f, 0.48f, 0.35f, kStraight},            // parted on top of her crown
    {227, 235, 150.0f, 115.0f, 0.35f, 0.48f, kStraight},
    {236, 241, -165.0f, -165.0f, kStub, kStub, kStraight},
};

constexpr Run kBack[] = {
    {0, 52, -98.0f, -81.0f, 0.48f, 0.25f, kCurly},        // curls across the back of her head
    {53, 104, 88.0f, 108.0f, 0.25f, 0.48f, kCurly},
    {105, 121, -155.0f, -170.0f, 1.0f, 1.0f, kCurly},     // long curls down her back
    {122, 137, 170.0f, 150.0f, 1.0f, 1.0f, kCurly},
    {138, 167, -157.0f, -171.0f, 1.0f, 1.0f, kStraight},  // long straight hair down her back
    {168, 182, 140.0f, 170.0f, 1.0f, 1.0f, kStraight},
    {183, 183, 170.5974f, 170.5974f, 1.0f, 1.0f, kStraight},
    {184, 184, 171.5864f, 171.5864f, 1.0f, 1.0f, kStraight},
    {185, 185, 172.875f, 172.875f, 1.0f, 1.0f, kStraight},
    {186, 199, 160.0f, 175.0f, 1.0f, 1.0f, kStraight},
    {200, 202, -165.0f, -165.0f, kStub, kStub, kStraight},
    {203, 205, 80.5377f, 80.5377f, kStub, kStub, kStraight},
    {206, 214, -91.2454f, -91.2454f, 1.0f, 1.0f, kCurly},  // the longest curls, across the back of her head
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

}  // namespace

DefaultStrand defaultFrontStrand(int i) { return rowOf(kFront, i); }

DefaultStrand defaultBackStrand(int i) { return rowOf(kBack, i); }

}  // namespace hair_salon

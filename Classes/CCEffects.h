// CCEffects: the jelly and button effects. Each function builds a short animation from the
// engine's actions and runs it on the node; none keeps any state.
//
// Scales are absolute targets: PX and PY are the screen multipliers, used as the horizontal
// and vertical scale of a node that fills its design size, and s = (PX + PY) / 2 the scale of
// one that must not be distorted. Unless a function says otherwise, `a` is the time of each
// step and `b` a delay before the first.
#pragma once

#include <span>

namespace tide {
class Node;
}

class CCEffects {
public:
    // After t, down to 0.8 of (PX, PY) in d and back to (PX, PY) in d, whatever the scale was.
    static void ButtonClickeffect(tide::Node* sprite, float t, float d);

    // Squash wide, stretch tall, a 25-unit hop in place lasting 2a, then rest at (PX, PY).
    static void BouncingJelly(tide::Node* sprite, float a, float b);
    // The same, resting at s.
    static void BouncingJelly_Inner(tide::Node* sprite, float a, float b);
    // The same with fixed scales, for nodes inside a scaled parent.
    static void BouncingJelly_Inner1(tide::Node* sprite, float a, float b);
    // BouncingJelly_Inner over and over, its delay included.
    static void BouncingJelly_Repeat(tide::Node* sprite, float a, float b);
    // Squash wide, stretch tall, rest at (PX, PY); no hop.
    static void BouncingJelly_Square(tide::Node* sprite, float a, float b);
    static void BouncingJelly_Circle(tide::Node* sprite, float a, float b);

    // Flattened to 0.4 of its height in b, then springing back in a.
    static void SmartJelly(tide::Node* sprite, float a, float b);
    static void SmartJelly_Square(tide::Node* sprite, float a, float b);
    static void SmartJelly_Circle(tide::Node* sprite, float a, float b);

    // Swelling, then tall, wide and tall again before resting, each step in a; b is not used.
    static void SimpleJelly(tide::Node* sprite, float a, float b);
    static void ShakingJelly(tide::Node* sprite, float a, float b);
    static void ShakingJelly_Circle(tide::Node* sprite, float a, float b);
    static void ShakingJelly_Circle_Inner(tide::Node* sprite, float a, float b);
    static void ShakingJelly_Square(tide::Node* sprite, float a, float b);
    static void ShakingJelly_Square_m(tide::Node* sprite, float a, float b);
    // Stretched to 1.4 of its height in b, then springing back in a.
    static void ShakingJelly_Square_inner(tide::Node* sprite, float a, float b);
    static void ShakingJelly_Square_menu(tide::Node* sprite, float a, float b);

    // Forever: hop while leaning left and stretching tall, then hop leaning right and wide.
    static void Jumping_Circle(tide::Node* sprite, float a, float b);
    // Forever: after b, swell a little in a and come back in a.
    static void Indication_Square(tide::Node* sprite, float a, float b);
    static void Indication_Square1(tide::Node* sprite, float a, float b);
    static void Indication_Circle(tide::Node* sprite, float a, float b);
    static void Indication_Circle_Large(tide::Node* sprite, float a, float b);

    // Shows the node after b.
    static void Visible_Effect(tide::Node* sprite, float a, float b);
    // Shakes the node in place by up to 2 units for a seconds; b is not used.
    static void Shaky(tide::Node* sprite, float a, float b);

    // Writes a random order of 1..n into the first n places of `out`, each number once. When
    // `out` has fewer places, n is cut to its size (and that is logged).
    static void GenerateRandomUniqueNSValue(int n, std::span<int> out);
};

// Easing curves: pure functions from linear progress t (0..1) to eased progress, with
// f(0) = 0 and f(1) = 1. Back curves overshoot by the standard 1.70158; elastic-out rings
// with the given period; bounce-out bounces three times before resting.
#pragma once

#include <cmath>

namespace tide::easing {

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kTwoPi = 6.28318530717958647692f;

inline float backIn(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }

inline float backOut(float t) {
    t -= 1.0f;
    return t * t * ((kBackOvershoot + 1.0f) * t + kBackOvershoot) + 1.0f;
}

inline float elasticOut(float t, float period) {
    if (t <= 0.0f || t >= 1.0f) return t;
    float shift = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / period) + 1.0f;
}

inline float bounceOut(float t) {
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

}  // namespace tide::easing

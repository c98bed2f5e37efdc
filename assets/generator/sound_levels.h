// How loud each kind of sound is, and how that is measured: the generator levels every sound
// with these figures and the asset tests measure the files it made with the same ones.
#pragma once

#include <vector>

namespace assets {

inline constexpr int kSoundRate = 44100;

enum class SoundKind {
  Voice,  // her spoken lines: the loudest, heard over everything else
  Tool,   // what a tool makes while it is used, looped or stroke by stroke, under her voice
  Tap,    // buttons, clicks, pops: short and clear
  Burst,  // chimes and sparkles of a celebration
  Music,  // the menu and level tunes, on their own channel under the voice
};

// The loudness each kind is levelled to, in dB of the measure below.
double targetLoudness(SoundKind kind);

// No sample of a finished file, as decoded, lies above this (dB of full scale).
inline constexpr double kPeakCeiling = -1.0;

// The loudness of a mono sound (samples in -1..1 at kSoundRate): its K-weighted power over
// short blocks, the quiet blocks left out, in dB of full scale less 0.691 (a full-scale 1 kHz
// sine reads about -3). Short blocks (40 ms) keep a click measurable; the gate (10 dB under the
// blocks' mean) keeps pauses and tails from diluting a line or a burst. Silence reads -100.
double loudnessOf(const std::vector<float>& samples);

// The largest magnitude of any sample, in dB of full scale (-100 for silence).
double peakOf(const std::vector<float>& samples);

}  // namespace assets

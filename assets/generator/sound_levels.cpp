/*
 * Measures a sound in two ways. loudnessOf filters the samples through two stages in a row,
 * squares them, averages them over overlapping blocks and drops the quiet blocks in two passes;
 * peakOf looks only at the largest sample. Both report kSilence when there is nothing to measure,
 * so no logarithm of zero is taken.
 */
#include "sound_levels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

namespace {

constexpr double kSilence = -100.0;

// Power takes a factor of 10 where the amplitude in peakOf takes 20: a power of 0.01 is -20 dB.
double decibels(double power) { return power > 0 ? 10.0 * std::log10(power) : kSilence; }

// A filter remembers its last two inputs and outputs, so samples must go in order and each sound
// needs a fresh one.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double step(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two stages of the K weighting (a head's high shelf, then a low cut), designed for the rate.
Biquad headShelf(double rate) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  // The tangent adjusts the corner for the sample rate, so it stays at f0. Dividing by a0 here
  // spares step() that division.
  double k = std::tan(std::numbers::pi * f0 / rate);
  double vh = std::pow(10.0, gainDb / 20.0);
  double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad lowCut(double rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  double k = std::tan(std::numbers::pi * f0 / rate);
  double a0 = 1.0 + k / q + k * k;
  // The first three coefficients sum to zero, so a constant offset dies away.
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

}  // namespace

double targetLoudness(SoundKind kind) {
  switch (kind) {
    case SoundKind::Voice: return -15.0;
    case SoundKind::Tool: return -31.0;
    case SoundKind::Tap: return -20.0;
    case SoundKind::Burst: return -20.0;
    case SoundKind::Music: return -28.0;
  }
  return -23.0;
}

double loudnessOf(const std::vector<float>& samples) {
  if (samples.empty()) return kSilence;
  Biquad shelf = headShelf(kSoundRate), cut = lowCut(kSoundRate);
  std::vector<double> power(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double y = cut.step(shelf.step(samples[i]));
    power[i] = y * y;
  }
  // At 44100 this makes blocks of 1764 samples starting every 441, so neighbours share three
  // quarters.
  const std::size_t block = kSoundRate * 40 / 1000, hop = kSoundRate * 10 / 1000;
  std::vector<double> blocks;
  // A sound no longer than one block is averaged over its own length, so a short click is not
  // diluted.
  if (power.size() <= block) {
    double sum = 0;
    for (double p : power) sum += p;
    blocks.push_back(sum / static_cast<double>(power.size()));
  } else {
    for (std::size_t start = 0; start + block <= power.size(); start += hop) {
      double sum = 0;
      for (std::size_t i = start; i < start + block; ++i) sum += power[i];
      blocks.push_back(sum / static_cast<double>(block));
    }
  }
  // An absolute gate for silence, then a relative one under the mean of what is left.
  auto meanAbove = [&](double floor) {
    double sum = 0;
    std::size_t count = 0;
    for (double p : blocks) {
      if (p > floor) {
        sum += p;
        ++count;
      }
    }
    return count ? sum / static_cast<double>(count) : 0.0;
  };
  // Blocks of 0.1, 0.1 and 0.001 average 0.067; the second gate, at a tenth of that, drops the
  // last, leaving 0.1, or -10.691.
  double audible = meanAbove(std::pow(10.0, -7.0));
  if (audible <= 0) return kSilence;
  return -0.691 + decibels(meanAbove(audible / 10.0));
}

double peakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak > 0 ? 20.0 * std::log10(peak) : kSilence;
}

}  // namespace assets

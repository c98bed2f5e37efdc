#include "sound_shaping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>

#include "process.h"

namespace assets {

namespace {

namespace fs = std::filesystem;

std::size_t samplesIn(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSoundRate));
}

double raisedCosine(double t) { return 0.5 - 0.5 * std::cos(std::numbers::pi * t); }

bool readTake(const fs::path& file, std::vector<float>& samples) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  samples.resize(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    auto low = static_cast<std::uint8_t>(bytes[2 * i]);
    auto high = static_cast<std::uint8_t>(bytes[2 * i + 1]);
    samples[i] = static_cast<std::int16_t>(low | (high << 8)) / 32768.0f;
  }
  return !samples.empty();
}

bool writeTake(const fs::path& file, const std::vector<float>& samples) {
  std::string bytes(samples.size() * 2, '\0');
  for (std::size_t i = 0; i < samples.size(); ++i) {
    long value = std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f);
    auto word = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes[2 * i] = static_cast<char>(word & 0xff);
    bytes[2 * i + 1] = static_cast<char>(word >> 8);
  }
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out.flush());
}

// Keeps the words: from 20 ms before the first sample within 40 dB of the peak to 60 ms after
// the last, faded in over 10 ms and out over 50 ms.
void trimToWords(std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  const float floor = peak * 0.01f;
  auto loud = [&](float s) { return std::abs(s) > floor; };
  auto first = std::find_if(samples.begin(), samples.end(), loud);
  auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
  if (first == samples.end()) return;
  std::size_t begin = static_cast<std::size_t>(first - samples.begin());
  std::size_t end = samples.size() - static_cast<std::size_t>(last - samples.rbegin());
  begin = begin > samplesIn(0.02) ? begin - samplesIn(0.02) : 0;
  end = std::min(samples.size(), end + samplesIn(0.06));
  samples = std::vector<float>(samples.begin() + static_cast<long>(begin),
                               samples.begin() + static_cast<long>(end));
  std::size_t in = std::min(samples.size(), samplesIn(0.01));
  std::size_t out = std::min(samples.size(), samplesIn(0.05));
  for (std::size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(raisedCosine(double(i) / in));
  for (std::size_t i = 0; i < out; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(raisedCosine(double(i) / out));
  }
}

// The overhang past the loop is laid over the loop's start with an equal-power fade, so the
// last sample of the loop leads into its first as the take itself ran on.
void foldIntoLoop(std::vector<float>& samples, double crossfade) {
  std::size_t fade = samplesIn(crossfade);
  if (samples.size() <= 2 * fade) return;
  std::size_t loop = samples.size() - fade;
  for (std::size_t i = 0; i < fade; ++i) {
    double t = (i + 0.5) / fade;
    samples[i] = static_cast<float>(samples[i] * std::sin(t * std::numbers::pi / 2) +
                                    samples[loop + i] * std::cos(t * std::numbers::pi / 2));
  }
  samples.resize(loop);
}

// Gain to the kind's loudness; peaks above the ceiling (with room for the encoder's overshoot)
// are held down by a limiter that looks 2 ms ahead and lets go over 60 ms. Limiting lowers the
// loudness a little, so the gain is found again on the limited sound.
void level(std::vector<float>& samples, SoundKind kind, bool looped) {
  const double ceiling = std::pow(10.0, (kPeakCeiling - 1.0) / 20.0);
  const std::size_t ahead = samplesIn(0.002);
  const double release = 1.0 - std::exp(-1.0 / (0.06 * kSoundRate));
  std::vector<float> source = samples;
  double gainDb = targetLoudness(kind) - loudnessOf(source);
  for (int round = 0; round < 4; ++round) {
    double gain = std::pow(10.0, gainDb / 20.0);
    std::size_t n = source.size();
    std::vector<double> room(n);
    for (std::size_t i = 0; i < n; ++i) {
      double magnitude = std::abs(source[i]) * gain;
      room[i] = magnitude > ceiling ? ceiling / magnitude : 1.0;
    }
    // The least room over the next `ahead` samples (of the loop's start, for a loop's end),
    // then averaged over as many, so the gain is down by the time a peak comes.
    std::vector<double> held(n);
    for (std::size_t i = 0; i < n; ++i) {
      double least = 1.0;
      for (std::size_t j = i; j <= i + ahead; ++j) {
        if (j < n) least = std::min(least, room[j]);
        else if (looped) least = std::min(least, room[j - n]);
      }
      held[i] = least;
    }
    const double window = static_cast<double>(ahead + 1);
    double sum = window, current = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
      sum += held[i] - (i > ahead ? held[i - ahead - 1] : 1.0);
      current = std::min(sum / window, current + (1.0 - current) * release);
      samples[i] = static_cast<float>(source[i] * gain * current);
    }
    double error = targetLoudness(kind) - loudnessOf(samples);
    if (std::abs(error) < 0.1) break;
    gainDb += error;
  }
}

Command encode(const fs::path& take, const fs::path& out) {
  // Constant bit rate, no replay-gain scan; lame's own header carries the encoder's delay and
  // padding, which the game's decoder drops, so a loop plays back to back without a gap.
  return {"lame", "--quiet", "-r", "-s", "44.1", "--bitwidth", "16", "--signed",
          "--little-endian", "-m", "m", "--noreplaygain", "-b", "128", take.string(),
          out.string()};
}

}  // namespace

void finishTake(std::vector<float>& samples, const SoundFinish& finish) {
  if (finish.trimSilence) trimToWords(samples);
  if (finish.loopCrossfade > 0) foldIntoLoop(samples, finish.loopCrossfade);
  std::size_t least = samplesIn(finish.leastSeconds);
  if (samples.size() < least) samples.resize(least, 0.0f);
  level(samples, finish.kind, finish.loopCrossfade > 0 || finish.kind == SoundKind::Music);
}

bool makeSoundFile(const SoundRecipe& recipe, const fs::path& scratch, const fs::path& out,
                   std::string& error) {
  fs::path log = scratch / "log.txt";
  fs::path take = scratch / "take.raw";
  auto run = [&](const Command& command) {
    if (runCommand(command, log, error)) return true;
    std::ifstream output(log);
    std::string line;
    while (std::getline(output, line)) error += "\n    " + line;
    return false;
  };
  for (const Command& command : recipe.make(scratch, take)) {
    if (!run(command)) return false;
  }
  std::vector<float> samples;
  if (!readTake(take, samples)) {
    error = "the recipe left no take";
    return false;
  }
  finishTake(samples, recipe.finish);
  fs::path finished = scratch / "finished.raw";
  if (!writeTake(finished, samples)) {
    error = "cannot write the finished take";
    return false;
  }
  return run(encode(finished, out));
}

}  // namespace assets

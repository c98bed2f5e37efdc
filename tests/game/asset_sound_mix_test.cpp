// The mix of the generated sounds: each kind at its loudness (her voice loudest, the tools'
// sounds under it, taps and bursts clear), no file peaking above the ceiling, and the measure
// itself reading what it should.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "asset_reading.h"
#include "sound_levels.h"
#include "voice_lines.h"

namespace {

using namespace asset_test;
using assets::SoundKind;

std::vector<float> tone(double frequency, double amplitude, double seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * assets::kSoundRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(
        amplitude * std::sin(2 * std::numbers::pi * frequency * double(i) / assets::kSoundRate));
  }
  return samples;
}

TEST(SoundLevelMeasure, ReadsTonesSilenceAndShortSounds) {
  std::vector<float> withTail = tone(1000, 0.5, 0.5);
  withTail.resize(withTail.size() * 4, 0.0f);  // a long silent tail is gated out
  struct Case {
    const char* what;
    std::vector<float> samples;
    double loudness;
  } cases[] = {
      {"full-scale 1 kHz", tone(1000, 1.0, 1.0), -3.0},
      {"half-scale 1 kHz", tone(1000, 0.5, 1.0), -9.0},
      {"half-scale 1 kHz then silence", withTail, -9.0},
      {"a 30 ms click", tone(1000, 0.5, 0.03), -9.0},
      {"40 Hz rumble, 6 dB down", tone(40, 0.5, 1.0), -15.3},
      {"silence", std::vector<float>(44100, 0.0f), -100.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(assets::loudnessOf(c.samples), c.loudness, 0.5) << c.what;
  }
  EXPECT_NEAR(assets::peakOf(tone(1000, 0.5, 0.1)), -6.02, 0.01);
}

// Every sound of the game by kind. A sound not named here fails the test, so each new one is
// given its place in the mix.
std::map<std::string, SoundKind> soundKinds() {
  std::map<std::string, SoundKind> kinds;
  for (const assets::VoiceLine& line : assets::voiceLines()) kinds[line.file] = SoundKind::Voice;
  for (const char* name :
       {"Shower.mp3", "HV_shower.mp3", "Mask Spread.mp3", "towel RUB.mp3", "HV_towel.mp3",
        "HV_shampoo rub.mp3", "steam machine.mp3", "spray.mp3", "HV_spray.mp3", "glow bottle.mp3",
        "Shiner bottle.mp3", "HV_comb.mp3", "HV_blower.mp3", "HV_scissor cut.mp3",
        "HV_hair trimmer.mp3", "HV_razer.mp3", "HV_hair restoration.mp3",
        "HV_hair straightener.mp3", "HV_hair design machine sound.mp3"}) {
    kinds[name] = SoundKind::Tool;
  }
  for (const char* name :
       {"Other button.mp3", "tap button.mp3", "HV_tap button.mp3", "put sound.mp3",
        "Tool Put sound.mp3", "window pop up open.mp3", "window pop up close.mp3",
        "tool entry.mp3", "Cucumber pick out.mp3", "Cucumber put.mp3", "pimple remove.mp3",
        "Cotton Swab.mp3", "tape apply.mp3", "tape release.mp3", "tweezer.mp3"}) {
    kinds[name] = SoundKind::Tap;
  }
  for (const char* name : {"PARTICLE 1.mp3", "PARTICLE.mp3", "Sparkle 2.mp3", "Sparkle 3.mp3",
                           "Sparkle 4.mp3", "Sparkle 5.mp3"}) {
    kinds[name] = SoundKind::Burst;
  }
  kinds["main screen.mp3"] = SoundKind::Music;
  kinds["level screen.mp3"] = SoundKind::Music;
  return kinds;
}

TEST(SoundMix, EveryFileIsAtItsKindsLoudnessAndUnderThePeakCeiling) {
  std::map<std::string, SoundKind> kinds = soundKinds();
  for (const std::string& name : manifestNames()) {
    if (!hasSuffix(name, ".mp3")) continue;
    auto kind = kinds.find(name);
    ASSERT_NE(kind, kinds.end()) << name << " has no kind in the mix";
    std::optional<std::vector<float>> samples = decodeMp3(assetFolder() / name);
    ASSERT_TRUE(samples) << name;
    EXPECT_NEAR(assets::loudnessOf(*samples), assets::targetLoudness(kind->second), 3.0) << name;
    EXPECT_LE(assets::peakOf(*samples), assets::kPeakCeiling) << name;
  }
}

}  // namespace

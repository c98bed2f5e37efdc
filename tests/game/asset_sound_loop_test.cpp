// The sounds the game loops, played back to back as the game's mixer plays them (SDL_mixer,
// as the audio backend opens it, here on SDL's disk driver writing as fast as it can): the
// music and the tools' loops come round with no gap and no jump at the loop point, and the
// tunes last a minute or more.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "asset_reading.h"

namespace {

using namespace asset_test;
namespace fs = std::filesystem;

// The first channel of what the mixer sent to the device while it played `file` twice: as
// music (Mix_LoadMUS_RW, looped) or as an effect (Mix_LoadWAV_RW on a channel, looped).
std::vector<float> playedTwice(const fs::path& file, bool asMusic) {
  fs::path output = fs::temp_directory_path() / ("shellora-mixer-" + std::to_string(getpid()));
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
  std::vector<float> played;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return played;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
    if (asMusic) {
      if (Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), 1)) {
        Mix_PlayMusic(music, 2);
        while (Mix_PlayingMusic()) SDL_Delay(2);
        Mix_FreeMusic(music);
      }
    } else if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1)) {
      int channel = Mix_PlayChannel(-1, chunk, 1);
      while (channel >= 0 && Mix_Playing(channel)) SDL_Delay(2);
      Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::ifstream in(output, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  fs::remove(output);
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {  // signed 16-bit stereo
    auto low = static_cast<unsigned char>(bytes[i]);
    auto high = static_cast<unsigned char>(bytes[i + 1]);
    played.push_back(static_cast<short>(low | (high << 8)) / 32768.0f);
  }
  return played;
}

struct LoopPoint {
  long gap;            // samples the second loop comes late (negative: early)
  double likeness;     // correlation of the second loop's start with the first's
  long longestQuiet;   // samples of the longest near-silence within 100 ms of the loop point
};

// Finds where the second loop begins by matching the first loop's start around one loop's
// length after it.
LoopPoint loopPoint(const std::vector<float>& played, long loop) {
  LoopPoint point{0, 0, 0};
  long start = 0;
  while (start < long(played.size()) && std::abs(played[start]) < 1e-4f) ++start;
  start += 4410;  // 100 ms into the first loop
  const long window = 4096, search = 4410;
  if (start + loop + search + window > long(played.size())) return point;
  double best = -2;
  for (long offset = loop - search; offset <= loop + search; ++offset) {
    double dot = 0, a = 0, b = 0;
    for (long i = 0; i < window; ++i) {
      double x = played[start + i], y = played[start + offset + i];
      dot += x * y;
      a += x * x;
      b += y * y;
    }
    double likeness = a > 0 && b > 0 ? dot / std::sqrt(a * b) : 0;
    if (likeness > best) {
      best = likeness;
      point.gap = offset - loop;
    }
  }
  point.likeness = best;
  // Near-silence is anything under -40 dBFS: a loop that fades out and in again (or stops
  // short of its reverb) goes that quiet for far longer than a waveform's zero crossing.
  long junction = start - 4410 + loop + point.gap, run = 0;
  for (long i = junction - 4410; i < junction + 4410; ++i) {
    run = std::abs(played[i]) < 0.01f ? run + 1 : 0;
    point.longestQuiet = std::max(point.longestQuiet, run);
  }
  return point;
}

TEST(LoopedSounds, ComeRoundWithoutAGapAsTheMixerPlaysThem) {
  const long twoMilliseconds = 88;
  struct Case {
    const char* file;
    bool music;
  } cases[] = {
      {"main screen.mp3", true}, {"level screen.mp3", true}, {"HV_blower.mp3", false},
      {"HV_shower.mp3", false},  {"Shower.mp3", false},      {"HV_hair trimmer.mp3", false},
      {"glow bottle.mp3", false}, {"steam machine.mp3", false},
  };
  for (const Case& c : cases) {
    std::optional<std::vector<float>> once = decodeMp3(assetFolder() / c.file);
    ASSERT_TRUE(once) << c.file;
    std::vector<float> played = playedTwice(assetFolder() / c.file, c.music);
    ASSERT_GT(played.size(), 2 * once->size()) << c.file << " did not play twice";
    LoopPoint point = loopPoint(played, long(once->size()));
    EXPECT_LE(std::abs(point.gap), twoMilliseconds) << c.file << ": a gap of " << point.gap
                                                    << " samples at the loop point";
    EXPECT_GT(point.likeness, 0.95) << c.file << ": the second loop is not the first again";
    EXPECT_LE(point.longestQuiet, twoMilliseconds) << c.file << ": silence at the loop point";
    if (c.music) {
      EXPECT_GE(double(once->size()) / 44100.0, 60.0) << c.file;
    }
  }
}

}  // namespace

// Her voice as a child hears it: every voice line decoded and put to a speech recogniser
// (pocketsphinx with its general US English model), which must hear the words the line says;
// each line over before the next cue of its scene; and a tool's loop or a celebration's burst
// under a line leaving the words heard.
#include <gtest/gtest.h>
#include <pocketsphinx.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>

#include "asset_reading.h"
#include "voice_lines.h"

namespace {

using namespace asset_test;

// 44.1 kHz to the recogniser's 16 kHz through a windowed-sinc low-pass at 7.2 kHz. An output
// sample falls at one of 160 offsets between input samples (160 outputs take 441 inputs), so
// the filter's taps are worked out once for each offset.
std::vector<short> toRecogniserRate(const std::vector<float>& samples) {
  const long inputs = 441, outputs = 160, half = 48;
  const double cutoff = 2.0 * 7200.0 / 44100.0;
  std::vector<std::vector<double>> taps(outputs, std::vector<double>(2 * half + 1));
  for (long phase = 0; phase < outputs; ++phase) {
    for (long j = -half; j <= half; ++j) {
      double d = double(phase) / outputs - double(j);
      double x = std::numbers::pi * cutoff * d;
      double sinc = std::abs(x) < 1e-9 ? 1.0 : std::sin(x) / x;
      double window = 0.42 + 0.5 * std::cos(std::numbers::pi * d / (half + 1)) +
                      0.08 * std::cos(2 * std::numbers::pi * d / (half + 1));
      taps[phase][j + half] = cutoff * sinc * window;
    }
  }
  const long size = static_cast<long>(samples.size());
  std::vector<short> out(static_cast<std::size_t>(size * outputs / inputs));
  for (long n = 0; n < long(out.size()); ++n) {
    long centre = n * inputs / outputs, phase = n * inputs % outputs;
    double sum = 0;
    for (long j = -half; j <= half; ++j) {
      long k = centre + j;
      if (k >= 0 && k < size) sum += samples[k] * taps[phase][j + half];
    }
    out[n] = static_cast<short>(std::lround(std::clamp(sum, -1.0, 1.0) * 32767));
  }
  return out;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + " ") {
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// The share of the words said that are heard, in order (the longest common subsequence).
double shareHeard(const std::vector<std::string>& said, const std::vector<std::string>& heard) {
  std::vector<std::vector<int>> common(said.size() + 1, std::vector<int>(heard.size() + 1, 0));
  for (std::size_t i = 0; i < said.size(); ++i) {
    for (std::size_t j = 0; j < heard.size(); ++j) {
      common[i + 1][j + 1] = said[i] == heard[j] ? common[i][j] + 1
                                                 : std::max(common[i][j + 1], common[i + 1][j]);
    }
  }
  return said.empty() ? 0.0 : double(common[said.size()][heard.size()]) / double(said.size());
}

class Recogniser {
 public:
  Recogniser() {
    const std::string models = std::string(SHELLORA_RECOGNISER_MODELS) + "/en-us";
    config_ = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (models + "/en-us").c_str(), "-lm",
                          (models + "/en-us.lm.bin").c_str(), "-dict",
                          (models + "/cmudict-en-us.dict").c_str(), "-cmn", "batch",
                          "-logfn", "/dev/null", nullptr);
    decoder_ = config_ ? ps_init(config_) : nullptr;
    // Each sound is heard on its own (its cepstral mean taken from itself, not carried over
    // from the last). The game's name is a word the child knows; the recogniser is told how
    // it sounds.
    if (decoder_) ps_add_word(decoder_, "shellora", "SH AH L AO R AH", TRUE);
  }
  ~Recogniser() {
    if (decoder_) ps_free(decoder_);
    if (config_) cmd_ln_free_r(config_);
  }
  bool ready() const { return decoder_ != nullptr; }

  // Hears a sound as played in a quiet room, with a moment of silence before and after.
  std::string hear(const std::vector<float>& samples) {
    std::vector<float> padded(44100 / 4, 0.0f);
    padded.insert(padded.end(), samples.begin(), samples.end());
    padded.resize(padded.size() + 44100 / 4, 0.0f);
    std::vector<short> input = toRecogniserRate(padded);
    ps_start_utt(decoder_);
    ps_process_raw(decoder_, input.data(), input.size(), FALSE, TRUE);
    ps_end_utt(decoder_);
    int score = 0;
    const char* hypothesis = ps_get_hyp(decoder_, &score);
    return hypothesis ? hypothesis : "";
  }

 private:
  cmd_ln_t* config_ = nullptr;
  ps_decoder_t* decoder_ = nullptr;
};

// Seconds from the start of a sound to the end of the last of it that can be heard.
double audibleSeconds(const std::vector<float>& samples) {
  auto last = std::find_if(samples.rbegin(), samples.rend(),
                           [](float s) { return std::abs(s) > 0.003f; });
  return double(samples.rend() - last) / 44100.0;
}

TEST(HerVoice, TheRecogniserHearsTheWordsOfEveryLine) {
  Recogniser recogniser;
  ASSERT_TRUE(recogniser.ready());
  double total = 0;
  std::size_t lines = 0;
  for (const assets::VoiceLine& line : assets::voiceLines()) {
    std::optional<std::vector<float>> samples = decodeMp3(assetFolder() / line.file);
    ASSERT_TRUE(samples) << line.file;
    std::string heard = recogniser.hear(*samples);
    double share = shareHeard(wordsOf(line.words), wordsOf(heard));
    std::printf("%-56s %-60s %5.2f s %4.0f %%  heard \"%s\"\n", line.file, line.words,
                audibleSeconds(*samples), share * 100, heard.c_str());
    EXPECT_GE(share, 0.5) << line.file << " says \"" << line.words << "\", heard \"" << heard
                          << "\"";
    total += share;
    ++lines;
  }
  std::printf("words heard over all lines: %.1f %%\n", total / double(lines) * 100);
  EXPECT_GE(total / double(lines), 0.85) << "words heard over all lines";
}

// The time each scene gives a line before its next cue: the spa's greeting is followed by its
// first step 2.5 s later (and is not stopped), the salon takes touches 2.5 s after its
// greeting, the studio cuts its greeting at 3.34 s, each cheer is timed to its row, the
// wardrobe's greeting loops for 1.9 s, and the title can be tapped again after 2 s.
TEST(HerVoice, EveryLineIsOverBeforeItsNextCue) {
  const std::map<std::string, double> seconds = {
      {"Shellora.mp3", 2.0},
      {"SHE NEEDS SPA TREATMENT.mp3", 2.5},
      {"IT'S TIME FOR THE HAIR TREATMENT.mp3", 2.5},
      {"I WANT TO LOOK BEAUTIFUL CAN YOU HELP FOR MAKE UP .mp3", 3.34},
      {"COOL .mp3", 1.2},
      {"FANTASTIC .mp3", 1.25},
      {"PERFECT .mp3", 1.0},
      {"SPLENDED .mp3", 1.22},
      {"TERRIFIC .mp3", 1.07},
      {"THAT'S AWESOME .mp3", 1.33},
      {"THAT'S UNIQUE .mp3", 1.3},
      {"THIS IS AWESOME .mp3", 1.62},
      {"WOW .mp3", 1.22},
      {"IT'S TIME FOR DRESS UP.mp3", 1.9},
  };
  for (const auto& [file, limit] : seconds) {
    std::optional<std::vector<float>> samples = decodeMp3(assetFolder() / file);
    ASSERT_TRUE(samples) << file;
    EXPECT_LE(audibleSeconds(*samples), limit) << file;
  }
  // Looped for 1.9 s, the wardrobe's greeting must not come round again within that time.
  std::optional<std::vector<float>> greeting = decodeMp3(assetFolder() / "IT'S TIME FOR DRESS UP.mp3");
  ASSERT_TRUE(greeting);
  EXPECT_GE(double(greeting->size()) / 44100.0, 1.9);
}

// A line and a sound the game plays with it: looped under the whole line from its start (a
// tool's sound), or once, from `delay` seconds after the line starts (a celebration's burst).
struct Pairing {
  const char* line;
  const char* sound;
  double delay = 0;
};

enum class Under { Looped, Once };

// What a sound may cost each line it comes with: up to half its words, or one word at most.
enum class Leeway { HalfTheWords, AWord };

// Each line put to the recogniser alone and with its sound added at full gain, as the mixer adds
// them: every line keeps at least half its words (all but one with `Leeway::AWord`), and the
// sounds cost a word here and there over all the lines, not the sense.
void expectHeardOver(const std::vector<Pairing>& pairings, Under under,
                     Leeway leeway = Leeway::HalfTheWords) {
  std::map<std::string, std::string> words;
  for (const assets::VoiceLine& line : assets::voiceLines()) words[line.file] = line.words;
  Recogniser recogniser;
  ASSERT_TRUE(recogniser.ready());
  double alone = 0, mixed = 0;
  for (const Pairing& pairing : pairings) {
    std::optional<std::vector<float>> voice = decodeMp3(assetFolder() / pairing.line);
    std::optional<std::vector<float>> sound = decodeMp3(assetFolder() / pairing.sound);
    ASSERT_TRUE(voice && sound && !sound->empty()) << pairing.line << " / " << pairing.sound;
    std::vector<float> both = *voice;
    if (under == Under::Looped) {
      for (std::size_t i = 0; i < both.size(); ++i) both[i] += (*sound)[i % sound->size()];
    } else {
      auto start = static_cast<std::size_t>(std::lround(pairing.delay * 44100));
      both.resize(std::max(both.size(), start + sound->size()), 0.0f);
      for (std::size_t i = 0; i < sound->size(); ++i) both[start + i] += (*sound)[i];
    }
    for (float& sample : both) sample = std::clamp(sample, -1.0f, 1.0f);
    std::vector<std::string> said = wordsOf(words[pairing.line]);
    double shareAlone = shareHeard(said, wordsOf(recogniser.hear(*voice)));
    std::string heard = recogniser.hear(both);
    double shareMixed = shareHeard(said, wordsOf(heard));
    std::printf("%-40s over %-34s from %.1f s %4.0f %% (alone %4.0f %%)  heard \"%s\"\n",
                pairing.line, pairing.sound, pairing.delay, shareMixed * 100, shareAlone * 100,
                heard.c_str());
    EXPECT_GE(shareMixed, 0.5) << pairing.line << " over " << pairing.sound << ": heard \""
                               << heard << "\"";
    if (leeway == Leeway::AWord) {
      auto wordsHeard = [&](double share) { return std::lround(share * double(said.size())); };
      EXPECT_GE(wordsHeard(shareMixed), wordsHeard(shareAlone) - 1)
          << pairing.line << " over " << pairing.sound << ": heard \"" << heard << "\"";
    }
    alone += shareAlone;
    mixed += shareMixed;
  }
  EXPECT_GE(mixed, alone - 1.0) << "words lost under the sounds";
}

// Each first-use line plays as its tool's sound starts.
TEST(HerVoice, ALineIsStillHeardOverItsToolsSound) {
  expectHeardOver({{"NICE SHAMPOO.mp3", "HV_shampoo rub.mp3"},
                   {"WIPE IT PROPERLY .mp3", "HV_towel.mp3"},
                   {"COOL SHOWER .mp3", "HV_shower.mp3"},
                   {"COMB IT PROPERLY .mp3", "HV_comb.mp3"},
                   {"WOW HAIR DRYER .mp3", "HV_blower.mp3"},
                   {"THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3", "HV_scissor cut.mp3"},
                   {"TRIM IT CAREFULLY .mp3", "HV_hair trimmer.mp3"},
                   {"WOW MY HAIR LOOKS SO BEAUTIFUL .mp3", "HV_hair restoration.mp3"},
                   {"STRAIGHT HAIR LOOKS SO COOL .mp3", "HV_hair straightener.mp3"},
                   {"I LOVE CURLS .mp3", "HV_hair design machine sound.mp3"},
                   {"NICE COLOR .mp3", "HV_spray.mp3"},
                   {"USE IT CAREFULLY .mp3", "HV_razer.mp3"},
                   {"SHOWER PLEASE .mp3", "Shower.mp3"},
                   {"WIPE THE FACE .mp3", "towel RUB.mp3"}},
                  Under::Looped);
}

// The cheers that a burst of stars comes with: in the makeup studio and the wardrobe a chosen
// item's burst starts with her cheer; in the spa a step's burst follows its cheer by 0.1 s (the
// eye creams' by 0.7 s), and the two masks washed off say how her face feels; the end of the
// spa and of the wardrobe bursts half a second into her last line, which is her last word on
// the look and must come through it whole but for a word.
TEST(HerVoice, ALineIsStillHeardOverTheBurstThatComesWithIt) {
  std::vector<Pairing> pairings;
  for (const char* cheer : {"COOL .mp3", "FANTASTIC .mp3", "PERFECT .mp3", "SPLENDED .mp3",
                            "TERRIFIC .mp3", "THAT'S AWESOME .mp3", "THAT'S UNIQUE .mp3",
                            "THIS IS AWESOME .mp3", "WOW .mp3"}) {
    pairings.push_back({cheer, "PARTICLE 1.mp3", 0.0});
  }
  for (const char* cheer :
       {"GOOD JOB .mp3", "DOING GOOD .mp3", "WELL DONE .mp3", "MUCH BETTER .mp3"}) {
    pairings.push_back({cheer, "PARTICLE 1.mp3", 0.1});
    pairings.push_back({cheer, "PARTICLE 1.mp3", 0.7});
  }
  pairings.push_back({"FEELING FRESH .mp3", "PARTICLE 1.mp3", 0.1});
  pairings.push_back({"FEELING COOL .mp3", "PARTICLE 1.mp3", 0.1});
  expectHeardOver(pairings, Under::Once);
  expectHeardOver({{"THANKS FOR YOUR HELP .mp3", "PARTICLE.mp3", 0.5},
                   {"10 I LOOK BEAUTIFUL AND LOVE TO SEE MYSELF.mp3", "PARTICLE.mp3", 0.5}},
                  Under::Once, Leeway::AWord);
}

}  // namespace

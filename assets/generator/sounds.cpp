// Every sound of the game: her spoken lines, the tool and button effects, the tools' loops and
// the two tunes.
#include <algorithm>
#include <string>

#include "catalog.h"
#include "rng.h"
#include "sound_recipes.h"
#include "voice_lines.h"

namespace assets {

namespace {

using Synth = std::vector<std::string>;

// Short envelopes shared by the effects.
Synth click(const char* frequency, const char* seconds) {
  return {"synth", seconds, "sine", frequency, "fade", "0", seconds, "0.04", "vol", "0.7"};
}

Synth noise(const char* colour, const char* seconds, Synth shape) {
  Synth synth = {"synth", seconds, colour};
  synth.insert(synth.end(), shape.begin(), shape.end());
  return synth;
}

Synth chime(int semitone, const char* delay) {
  return {"synth", "0.7", "pluck", "%" + std::to_string(semitone), "fade", "0", "0.7", "0.5",
          "delay", delay, "vol", "0.6"};
}

// A tiny bell, a pure tone that rings out for `ring` seconds: pitched above her voice's
// formants and its hiss, it sparkles over a cheer without covering a word.
Synth bell(int semitone, const char* delay, double ring = 0.6) {
  return {"synth", std::to_string(ring), "sine", "%" + std::to_string(semitone), "fade", "l",
          "0.01", std::to_string(ring), std::to_string(ring - 0.02), "delay", delay, "vol",
          "0.6"};
}

// A high tone that swells and trembles as it fades, under a cascade of bells.
Synth shimmer(int semitone, const char* delay) {
  return {"synth", "1", "sine", "%" + std::to_string(semitone), "tremolo", "9", "60", "fade",
          "q", "0.15", "1", "0.6", "delay", delay, "vol", "0.3"};
}

// Silence that holds a loop of separate events to its length.
Synth lasting(const char* seconds) { return {"synth", seconds, "sine", "100", "vol", "0"}; }

void addTaps(Catalog& catalog) {
  catalog.sound("Other button.mp3", synthesized(SoundKind::Tap, click("1320:880", "0.07")));
  catalog.sound("tap button.mp3", synthesized(SoundKind::Tap, click("1100:760", "0.07")));
  catalog.sound("HV_tap button.mp3", synthesized(SoundKind::Tap, click("990:700", "0.08")));
  catalog.sound("put sound.mp3", synthesized(SoundKind::Tap, click("260:90", "0.14")));
  catalog.sound("Tool Put sound.mp3", synthesized(SoundKind::Tap, click("320:110", "0.12")));
  auto sweep = [](const char* frequencies) {
    return synthesized(SoundKind::Tap, {"synth", "0.28", "sine", frequencies, "fade", "0.02",
                                        "0.28", "0.1", "vol", "0.6"});
  };
  catalog.sound("window pop up open.mp3", sweep("330:1320"));
  catalog.sound("window pop up close.mp3", sweep("1320:330"));
  catalog.sound("tool entry.mp3",
                synthesized(SoundKind::Tap, noise("pinknoise", "0.35",
                                                  {"band", "1500", "1200", "fade", "0.1", "0.35",
                                                   "0.2", "vol", "0.6"})));
  catalog.sound("Cucumber pick out.mp3",
                synthesized(SoundKind::Tap, {"synth", "0.13", "sine", "250:900", "fade", "0",
                                             "0.13", "0.05", "vol", "0.8"}));
  catalog.sound("Cucumber put.mp3",
                synthesized(SoundKind::Tap, {"synth", "0.16", "sine", "620:150", "fade", "0",
                                             "0.16", "0.08", "vol", "0.8"}));
  catalog.sound("pimple remove.mp3",
                layered(SoundKind::Tap,
                        {{"synth", "0.1", "sine", "900:180", "fade", "0", "0.1", "0.05"},
                         noise("whitenoise", "0.06", {"lowpass", "2500", "vol", "0.4"})}));
  catalog.sound("Cotton Swab.mp3",
                synthesized(SoundKind::Tap, noise("pinknoise", "0.4",
                                                  {"highpass", "2000", "fade", "0.1", "0.4",
                                                   "0.2", "vol", "0.5"})));
  catalog.sound("tape apply.mp3",
                synthesized(SoundKind::Tap, noise("brownnoise", "0.25",
                                                  {"lowpass", "1200", "fade", "0.02", "0.25",
                                                   "0.15"})));
  catalog.sound("tape release.mp3",
                synthesized(SoundKind::Tap, noise("whitenoise", "0.45",
                                                  {"band", "3000", "2000", "tremolo", "35", "90",
                                                   "fade", "0.2", "0.45", "0.05", "vol", "0.6"})));
  catalog.sound("tweezer.mp3", layered(SoundKind::Tap, {click("2600", "0.035"),
                                                        {"synth", "0.02", "square", "4200",
                                                         "delay", "0.05", "vol", "0.2"}}));
}

// Rising bells for a step, which start with her cheer (the major arpeggio from E8, high enough
// to leave her words clear); for a whole look, a longer cascade of them in C, from E8 up to
// G9 and back down onto a shimmer, all above her words too.
void addBursts(Catalog& catalog) {
  catalog.sound("PARTICLE 1.mp3",
                layered(SoundKind::Burst,
                        {bell(43, "0"), bell(47, "0.07"), bell(50, "0.14"), bell(55, "0.21")}));
  catalog.sound("PARTICLE.mp3",
                layered(SoundKind::Burst,
                        {bell(43, "0", 0.9), bell(46, "0.08", 0.9), bell(51, "0.16", 0.9),
                         bell(55, "0.24", 0.9), bell(58, "0.32", 0.9), bell(55, "0.44"),
                         bell(51, "0.52"), shimmer(51, "0.5"), shimmer(55, "0.5")}));
  for (int i = 2; i <= 5; ++i) {
    catalog.sound(numbered("Sparkle %d.mp3", i),
                  layered(SoundKind::Burst, {chime(12 + i * 2, "0"), chime(16 + i * 2, "0.06")}));
  }
}

// What the tools make: the spa's strokes play once per stroke, every other tool sound loops
// while the tool is used. A loop's tremolos and tones complete whole cycles in its length.
void addToolSounds(Catalog& catalog) {
  // Water and rubbing hiss above her voice's vowels, with a soft rumble below them.
  Synth water = {"pinknoise", "band", "5000", "3000", "tremolo", "9", "25", "vol", "0.7"};
  catalog.sound("Shower.mp3",
                toolLoop(2.0, {water, {"brownnoise", "lowpass", "600", "vol", "0.4"}}));
  catalog.sound("HV_shower.mp3",
                toolLoop(2.0, {water, {"brownnoise", "lowpass", "400", "tremolo", "13", "40",
                                       "vol", "0.3"}}));
  catalog.sound("Mask Spread.mp3",
                synthesized(SoundKind::Tool, noise("brownnoise", "1.0",
                                                   {"lowpass", "900", "tremolo", "5", "70",
                                                    "fade", "0.1", "1.0", "0.2", "vol", "0.9"})));
  Synth rub = {"highpass", "2200", "lowpass", "6500", "tremolo", "7", "85"};
  Synth rubStroke = rub;
  rubStroke.insert(rubStroke.end(), {"fade", "0.05", "0.7", "0.15"});
  catalog.sound("towel RUB.mp3",
                synthesized(SoundKind::Tool, noise("pinknoise", "0.7", rubStroke)));
  Synth rubLoop = {"pinknoise"};
  rubLoop.insert(rubLoop.end(), rub.begin(), rub.end());
  catalog.sound("HV_towel.mp3", toolLoop(2.0, {rubLoop}));
  catalog.sound("HV_shampoo rub.mp3",
                toolLoop(2.0, {{"brownnoise", "lowpass", "1100", "tremolo", "6", "80", "vol",
                                "0.7"},
                               {"sine", "900", "tremolo", "11", "100", "vol", "0.08"}}));
  catalog.sound("steam machine.mp3",
                toolLoop(2.0, {{"whitenoise", "highpass", "2500", "tremolo", "0.5", "40", "vol",
                                "0.45"},
                               {"sine", "95", "vol", "0.25"}}));
  catalog.sound("spray.mp3",
                synthesized(SoundKind::Tool, noise("whitenoise", "0.31",
                                                   {"highpass", "3500", "fade", "0.02", "0.31",
                                                    "0.12", "vol", "0.7"})));
  catalog.sound("HV_spray.mp3",
                toolLoop(2.0, {{"whitenoise", "highpass", "3500", "tremolo", "4", "60", "vol",
                                "0.6"}}));
  catalog.sound("glow bottle.mp3",
                toolLoop(2.0, {{"sine", "1760", "tremolo", "8", "70", "vol", "0.3"},
                               {"sine", "2217", "tremolo", "5", "70", "vol", "0.25"},
                               {"pinknoise", "highpass", "6000", "vol", "0.08"}}));
  catalog.sound("Shiner bottle.mp3",
                toolLoop(2.0, {{"sine", "1568", "tremolo", "10", "70", "vol", "0.3"},
                               {"sine", "2093", "tremolo", "6", "70", "vol", "0.25"},
                               {"pinknoise", "highpass", "6000", "vol", "0.08"}}));
  catalog.sound("HV_comb.mp3",
                toolLoop(2.0, {{"pinknoise", "highpass", "2500", "tremolo", "22", "90", "vol",
                                "0.5"}}));
  catalog.sound("HV_blower.mp3",
                toolLoop(2.0, {{"brownnoise", "lowpass", "1800", "vol", "0.8"},
                               {"pinknoise", "band", "900", "600", "vol", "0.4"},
                               {"sawtooth", "118", "lowpass", "400", "vol", "0.12"}}));
  // Two snips and a pause, again and again.
  catalog.sound("HV_scissor cut.mp3",
                layered(SoundKind::Tool,
                        {click("3200", "0.03"),
                         {"synth", "0.03", "sine", "2700", "delay", "0.16", "vol", "0.6"},
                         noise("whitenoise", "0.04",
                               {"highpass", "4000", "delay", "0.17", "vol", "0.25"}),
                         lasting("0.45")}));
  catalog.sound("HV_hair trimmer.mp3",
                toolLoop(2.0, {{"square", "120", "lowpass", "1400", "tremolo", "30", "30", "vol",
                                "0.25"}}));
  catalog.sound("HV_razer.mp3",
                toolLoop(2.0, {{"square", "176", "lowpass", "1800", "tremolo", "45", "25", "vol",
                                "0.22"}}));
  // Four rising drops of oil over a shimmer, which fade out before the loop comes round.
  catalog.sound("HV_hair restoration.mp3",
                layered(SoundKind::Tool,
                        {chime(15, "0"), chime(19, "0.2"), chime(22, "0.4"), chime(27, "0.6"),
                         {"synth", "1.6", "sine", "1320", "tremolo", "5", "80", "vol", "0.12"}}));
  catalog.sound("HV_hair straightener.mp3",
                toolLoop(2.0, {{"whitenoise", "highpass", "4500", "tremolo", "17", "50", "vol",
                                "0.3"},
                               {"sine", "220", "vol", "0.2"}}));
  catalog.sound("HV_hair design machine sound.mp3",
                toolLoop(2.0, {{"sawtooth", "98", "lowpass", "500", "tremolo", "14", "60",
                                "vol", "0.3"},
                               {"pinknoise", "highpass", "5000", "vol", "0.1"}}));
}

// ---- music ----------------------------------------------------------------------------------

// Semitones from A4.
constexpr int C3 = -21, D3 = -19, E3 = -17, F3 = -16, G3 = -14, A3 = -12;
constexpr int C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2, C5 = 3, D5 = 5,
              E5 = 7;

using Notes = std::vector<Note>;

// The C major triad built on `root` (a note of the scale), as semitones from A4.
std::vector<int> triadOn(int root) {
  static const int scale[] = {0, 2, 4, 5, 7, 9, 11};
  int fromC = ((root + 9) % 12 + 12) % 12;
  int degree = 0;
  while (scale[degree] != fromC) ++degree;
  std::vector<int> triad;
  for (int step : {0, 2, 4}) {
    int d = degree + step;
    triad.push_back(root + scale[d % 7] - scale[degree] + 12 * (d / 7));
  }
  return triad;
}

// A tune in sections of eight bars (four beats each) over one chord a bar.
struct Section {
  Notes melody;               // 32 beats
  std::vector<int> chords;    // eight roots, in the bass's octave
  bool bubbles;               // the high arpeggio joins in
};

// A melody that answers the theme: chord tones on the beats, steps between them, a long
// note to close each phrase of two bars.
Notes answer(const std::vector<int>& chords, std::uint64_t seed) {
  Rng rng(seed);
  static const double rhythms[][4] = {{1, 1, 1, 1}, {1, 0.5, 0.5, 2}, {0.5, 0.5, 1, 2},
                                      {1.5, 0.5, 1, 1}};
  Notes melody;
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    std::vector<int> triad = triadOn(chords[bar] + 24);
    const double* rhythm = rhythms[rng.next() % 4];
    bool closing = bar % 2 == 1;
    double left = 4;
    for (int i = 0; i < 4 && left > 0; ++i) {
      double beats = closing && i == 2 ? left : rhythm[i];
      beats = std::min(beats, left);
      int note = triad[rng.next() % 3];
      if (i % 2 == 1 && !closing && rng.unit() < 0.5) note += rng.unit() < 0.5 ? 2 : -1;
      melody.push_back({note, beats});
      left -= beats;
    }
  }
  return melody;
}

std::vector<Part> arrange(const std::vector<Section>& sections) {
  Part lead{{}, "pluck", 0.8, 0.01, 0.35};
  Part bass{{}, "triangle", 0.5, 0.02, 0.3};
  Part pad[3] = {{{}, "sine", 0.12, 0.25, 0.4}, {{}, "sine", 0.1, 0.25, 0.4},
                 {{}, "sine", 0.09, 0.25, 0.4}};
  Part bubbles{{}, "sine", 0.12, 0.02, 0.8};
  for (const Section& section : sections) {
    lead.notes.insert(lead.notes.end(), section.melody.begin(), section.melody.end());
    for (int root : section.chords) {
      std::vector<int> triad = triadOn(root + 12);
      bass.notes.insert(bass.notes.end(), {{root, 1.5}, {root + 7, 0.5}, {root + 12, 1},
                                           {root + 7, 1}});
      for (int voice = 0; voice < 3; ++voice) pad[voice].notes.push_back({triad[voice], 4});
      for (int step = 0; step < 8; ++step) {
        static const int order[] = {0, 1, 2, 1, 0, 2, 1, 2};
        int note = triad[order[step]] + 24;
        bubbles.notes.push_back({section.bubbles ? note : kRest, 0.5});
      }
    }
  }
  return {lead, bass, pad[0], pad[1], pad[2], bubbles};
}

// A sea tune of a little over a minute: the theme, an answer, the theme with bubbles rising and
// a second answer (the two answers drawn from `seed` and the seed after it).
std::vector<Part> seaTune(const Notes& theme, const std::vector<int>& chords,
                          const std::vector<int>& answerChords, std::uint64_t seed) {
  return arrange({{theme, chords, false},
                  {answer(answerChords, seed), answerChords, false},
                  {theme, chords, true},
                  {answer(answerChords, seed + 1), answerChords, true}});
}

// Two bouncy tunes in C major for the sea: the menu's and the levels'.
void addMusic(Catalog& catalog) {
  Notes menuTheme = {
      {C5, 1}, {G4, 0.5}, {A4, 0.5}, {C5, 1}, {E5, 1}, {D5, 1}, {C5, 0.5}, {A4, 0.5}, {G4, 2},
      {A4, 1}, {C5, 0.5}, {D5, 0.5}, {E5, 1}, {D5, 1}, {C5, 1}, {A4, 0.5}, {G4, 0.5}, {E4, 2},
      {F4, 1}, {A4, 0.5}, {C5, 0.5}, {D5, 1}, {C5, 1}, {B4, 1}, {G4, 0.5}, {A4, 0.5}, {B4, 2},
      {C5, 1}, {E5, 0.5}, {D5, 0.5}, {C5, 1}, {G4, 1}, {E4, 1}, {D4, 1}, {C4, 2}};
  catalog.sound("main screen.mp3",
                tune(seaTune(menuTheme, {C3, A3 - 12, F3, G3, F3, C3, G3, C3},
                             {F3, G3, E3, A3 - 12, D3, G3, C3, G3}, 11),
                     120));

  Notes levelTheme = {
      {E4, 0.5}, {G4, 0.5}, {C5, 1}, {B4, 0.5}, {A4, 0.5}, {G4, 1}, {E4, 0.5}, {F4, 0.5},
      {G4, 1}, {kRest, 1}, {A4, 0.5}, {B4, 0.5}, {C5, 1}, {D5, 0.5}, {C5, 0.5}, {A4, 1},
      {G4, 0.5}, {E4, 0.5}, {D4, 1}, {kRest, 1}, {F4, 0.5}, {A4, 0.5}, {D5, 1}, {C5, 0.5},
      {B4, 0.5}, {A4, 1}, {G4, 0.5}, {A4, 0.5}, {B4, 1}, {kRest, 1}, {C5, 0.5}, {E5, 0.5},
      {D5, 1}, {B4, 0.5}, {G4, 0.5}, {A4, 1}, {B4, 0.5}, {D5, 0.5}, {C5, 2}, {G4, 1},
      {E4, 0.5}, {D4, 0.5}, {C4, 2}};
  catalog.sound("level screen.mp3",
                tune(seaTune(levelTheme, {C3, G3, F3, G3, F3, C3, G3, C3},
                             {A3 - 12, E3, F3, C3, D3, G3, E3, G3}, 21),
                     112));
}

}  // namespace

void addSounds(Catalog& catalog) {
  for (const VoiceLine& line : voiceLines()) {
    catalog.sound(line.file, spokenLine(line.words, line.feeling, line.leastSeconds));
  }
  addTaps(catalog);
  addBursts(catalog);
  addToolSounds(catalog);
  addMusic(catalog);
}

}  // namespace assets

// Every sound of the game: the spoken lines, the tool and button effects, and the two menu tunes.
#include <cctype>
#include <string>

#include "catalog.h"
#include "sound_recipes.h"

namespace assets {

namespace {

using Synth = std::vector<std::string>;

// The words a voice file says: its name without ".mp3" and without a leading take number.
std::string wordsOf(std::string name) {
  name = name.substr(0, name.size() - 4);
  std::size_t start = 0;
  while (start < name.size() && std::isdigit(static_cast<unsigned char>(name[start]))) ++start;
  name = name.substr(start);
  std::string words;
  for (char c : name) words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::size_t first = words.find_first_not_of(' ');
  std::size_t last = words.find_last_not_of(' ');
  return first == std::string::npos ? "" : words.substr(first, last - first + 1);
}

const char* const kVoiceLines[] = {
    "Shellora.mp3",
    // spa
    "SHE NEEDS SPA TREATMENT.mp3", "FIRST APPLY THE MASK .mp3", "GOOD JOB .mp3",
    "SHOWER PLEASE .mp3", "WIPE THE FACE .mp3", "DOING GOOD .mp3", "WELL DONE .mp3",
    "MUCH BETTER .mp3", "FEELING FRESH .mp3", "FEELING COOL .mp3", "THANKS FOR YOUR HELP .mp3",
    // hair salon
    "IT'S TIME FOR THE HAIR TREATMENT.mp3", "NICE SHAMPOO.mp3", "WIPE IT PROPERLY .mp3",
    "COOL SHOWER .mp3", "COMB IT PROPERLY .mp3", "WOW HAIR DRYER .mp3",
    "THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3", "TRIM IT CAREFULLY .mp3",
    "WOW MY HAIR LOOKS SO BEAUTIFUL .mp3", "STRAIGHT HAIR LOOKS SO COOL .mp3",
    "I LOVE CURLS .mp3", "NICE COLOR .mp3", "USE IT CAREFULLY .mp3",
    // makeup studio
    "I WANT TO LOOK BEAUTIFUL CAN YOU HELP FOR MAKE UP .mp3", "COOL .mp3", "FANTASTIC .mp3",
    "PERFECT .mp3", "SPLENDED .mp3", "TERRIFIC .mp3", "THAT'S AWESOME .mp3",
    "THAT'S UNIQUE .mp3", "THIS IS AWESOME .mp3", "WOW .mp3",
    // dress-up wardrobe
    "IT'S TIME FOR DRESS UP.mp3", "10 I LOOK BEAUTIFUL AND LOVE TO SEE MYSELF.mp3",
};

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

void addEffects(Catalog& catalog) {
  // buttons and taps
  catalog.sound("Other button.mp3", synthesized(click("1320:880", "0.07")));
  catalog.sound("tap button.mp3", synthesized(click("1100:760", "0.07")));
  catalog.sound("HV_tap button.mp3", synthesized(click("990:700", "0.08")));
  catalog.sound("put sound.mp3", synthesized(click("260:90", "0.14")));
  catalog.sound("Tool Put sound.mp3", synthesized(click("320:110", "0.12")));
  catalog.sound("window pop up open.mp3",
                synthesized({"synth", "0.28", "sine", "330:1320", "fade", "0.02", "0.28", "0.1",
                             "vol", "0.6"}));
  catalog.sound("window pop up close.mp3",
                synthesized({"synth", "0.28", "sine", "1320:330", "fade", "0.02", "0.28", "0.1",
                             "vol", "0.6"}));
  catalog.sound("tool entry.mp3", synthesized(noise("pinknoise", "0.35",
                                                    {"band", "1500", "1200", "fade", "0.1",
                                                     "0.35", "0.2", "vol", "0.6"})));

  // celebrations: a rising chime for a step, a bright arpeggio with a whoosh for a whole look
  catalog.sound("PARTICLE 1.mp3", layered({chime(7, "0"), chime(11, "0.07"), chime(14, "0.14"),
                                           chime(19, "0.21")}));
  catalog.sound("PARTICLE.mp3",
                layered({chime(3, "0"), chime(7, "0.1"), chime(10, "0.2"), chime(15, "0.3"),
                         chime(19, "0.4"), chime(22, "0.5"),
                         noise("pinknoise", "1.1",
                               {"band", "3000", "2500", "fade", "0.3", "1.1", "0.6", "vol",
                                "0.25"})}));
  for (int i = 2; i <= 5; ++i) {
    catalog.sound(numbered("Sparkle %d.mp3", i),
                  layered({chime(12 + i * 2, "0"), chime(16 + i * 2, "0.06")}));
  }

  // water and washing
  Synth water = {"band", "2500", "2000", "tremolo", "9", "25", "fade", "0.1", "2.4", "0.1",
                 "vol", "0.7"};
  catalog.sound("Shower.mp3", layered({noise("pinknoise", "2.4", water),
                                       noise("brownnoise", "2.4",
                                             {"lowpass", "600", "vol", "0.4"})}));
  catalog.sound("HV_shower.mp3", layered({noise("pinknoise", "2.4", water),
                                          noise("whitenoise", "2.4",
                                                {"highpass", "5000", "tremolo", "13", "40",
                                                 "vol", "0.15"})}));
  catalog.sound("Mask Spread.mp3",
                synthesized(noise("brownnoise", "1.0",
                                  {"lowpass", "900", "tremolo", "5", "70", "fade", "0.1", "1.0",
                                   "0.2", "vol", "0.9"})));
  Synth rub = {"highpass", "700", "lowpass", "3200", "tremolo", "7", "85", "fade", "0.05",
               "0.7", "0.15", "vol", "0.7"};
  catalog.sound("towel RUB.mp3", synthesized(noise("pinknoise", "0.7", rub)));
  catalog.sound("HV_towel.mp3", synthesized(noise("pinknoise", "1.4", rub)));
  catalog.sound("HV_shampoo rub.mp3",
                layered({noise("brownnoise", "1.6",
                               {"lowpass", "1100", "tremolo", "6", "80", "vol", "0.7"}),
                         {"synth", "1.6", "sine", "900", "tremolo", "11", "100", "vol",
                          "0.08"}}));

  // spa tools
  catalog.sound("Cucumber pick out.mp3",
                synthesized({"synth", "0.13", "sine", "250:900", "fade", "0", "0.13", "0.05",
                             "vol", "0.8"}));
  catalog.sound("Cucumber put.mp3",
                synthesized({"synth", "0.16", "sine", "620:150", "fade", "0", "0.16", "0.08",
                             "vol", "0.8"}));
  catalog.sound("pimple remove.mp3",
                layered({{"synth", "0.1", "sine", "900:180", "fade", "0", "0.1", "0.05"},
                         noise("whitenoise", "0.06", {"lowpass", "2500", "vol", "0.4"})}));
  catalog.sound("Cotton Swab.mp3",
                synthesized(noise("pinknoise", "0.4",
                                  {"highpass", "2000", "fade", "0.1", "0.4", "0.2", "vol",
                                   "0.5"})));
  catalog.sound("tape apply.mp3",
                synthesized(noise("brownnoise", "0.25",
                                  {"lowpass", "1200", "fade", "0.02", "0.25", "0.15"})));
  catalog.sound("tape release.mp3",
                synthesized(noise("whitenoise", "0.45",
                                  {"band", "3000", "2000", "tremolo", "35", "90", "fade", "0.2",
                                   "0.45", "0.05", "vol", "0.6"})));
  catalog.sound("tweezer.mp3", layered({click("2600", "0.035"),
                                        {"synth", "0.02", "square", "4200", "delay", "0.05",
                                         "vol", "0.2"}}));
  catalog.sound("steam machine.mp3",
                layered({noise("whitenoise", "2.0",
                               {"highpass", "2500", "tremolo", "0.5", "40", "vol", "0.45"}),
                         {"synth", "2.0", "sine", "95", "vol", "0.25"}}));
  Synth spray = {"highpass", "3500", "fade", "0.02", "0.31", "0.12", "vol", "0.7"};
  catalog.sound("spray.mp3", synthesized(noise("whitenoise", "0.31", spray)));
  catalog.sound("HV_spray.mp3",
                synthesized(noise("whitenoise", "1.2",
                                  {"highpass", "3500", "tremolo", "4", "60", "vol", "0.6"})));
  catalog.sound("glow bottle.mp3",
                layered({{"synth", "2.0", "sine", "1760", "tremolo", "8", "70", "vol", "0.3"},
                         {"synth", "2.0", "sine", "2217", "tremolo", "5", "70", "vol", "0.25"},
                         noise("pinknoise", "2.0", {"highpass", "6000", "vol", "0.08"})}));
  catalog.sound("Shiner bottle.mp3",
                layered({{"synth", "2.0", "sine", "1568", "tremolo", "10", "70", "vol", "0.3"},
                         {"synth", "2.0", "sine", "2093", "tremolo", "6", "70", "vol", "0.25"},
                         noise("pinknoise", "2.0", {"highpass", "6000", "vol", "0.08"})}));

  // hair salon machines
  catalog.sound("HV_comb.mp3",
                synthesized(noise("pinknoise", "1.2",
                                  {"highpass", "2500", "tremolo", "22", "90", "vol", "0.5"})));
  catalog.sound("HV_blower.mp3",
                layered({noise("brownnoise", "2.0", {"lowpass", "1800", "vol", "0.8"}),
                         noise("pinknoise", "2.0", {"band", "900", "600", "vol", "0.4"}),
                         {"synth", "2.0", "sawtooth", "118", "lowpass", "400", "vol", "0.12"}}));
  catalog.sound("HV_scissor cut.mp3",
                layered({click("3200", "0.03"),
                         {"synth", "0.03", "sine", "2700", "delay", "0.16", "vol", "0.6"},
                         noise("whitenoise", "0.04", {"highpass", "4000", "delay", "0.17",
                                                      "vol", "0.25"})}));
  catalog.sound("HV_hair trimmer.mp3",
                synthesized({"synth", "1.5", "square", "120", "lowpass", "1400", "tremolo",
                             "30", "30", "vol", "0.25"}));
  catalog.sound("HV_razer.mp3",
                synthesized({"synth", "1.5", "square", "176", "lowpass", "1800", "tremolo",
                             "45", "25", "vol", "0.22"}));
  catalog.sound("HV_hair restoration.mp3",
                layered({chime(15, "0"), chime(19, "0.25"), chime(22, "0.5"), chime(27, "0.75"),
                         {"synth", "1.6", "sine", "1320", "tremolo", "6", "80", "vol", "0.12"}}));
  catalog.sound("HV_hair straightener.mp3",
                layered({noise("whitenoise", "1.5",
                               {"highpass", "4500", "tremolo", "17", "50", "vol", "0.3"}),
                         {"synth", "1.5", "sine", "220", "vol", "0.2"}}));
  catalog.sound("HV_hair design machine sound.mp3",
                layered({{"synth", "1.5", "sawtooth", "196", "lowpass", "900", "tremolo", "14",
                          "60", "vol", "0.25"},
                         {"synth", "1.5", "sine", "392", "vol", "0.15"}}));
}

// Bouncy tunes in C major, eight bars each, that loop back to their first note.
void addMusic(Catalog& catalog) {
  const int C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2, C5 = 3, D5 = 5, E5 = 7;
  const int C3 = -21, F3 = -16, G3 = -14, A3 = -12;
  std::vector<Note> menuTune = {
      {C5, 1}, {G4, 0.5}, {A4, 0.5}, {C5, 1}, {E5, 1}, {D5, 1}, {C5, 0.5}, {A4, 0.5}, {G4, 2},
      {A4, 1}, {C5, 0.5}, {D5, 0.5}, {E5, 1}, {D5, 1}, {C5, 1}, {A4, 0.5}, {G4, 0.5}, {E4, 2},
      {F4, 1}, {A4, 0.5}, {C5, 0.5}, {D5, 1}, {C5, 1}, {B4, 1}, {G4, 0.5}, {A4, 0.5}, {B4, 2},
      {C5, 1}, {E5, 0.5}, {D5, 0.5}, {C5, 1}, {G4, 1}, {E4, 1}, {D4, 1}, {C4, 2}};
  std::vector<Note> menuBass = {{C3, 2}, {G3, 2}, {C3, 2}, {G3, 2}, {F3, 2}, {C3, 2},
                                {A3, 2}, {G3, 2}, {F3, 2}, {G3, 2}, {C3, 2}, {G3, 2},
                                {F3, 2}, {G3, 2}, {C3, 4}};
  catalog.sound("main screen.mp3", melody(menuTune, menuBass, 132));

  std::vector<Note> levelTune = {
      {E4, 0.5}, {G4, 0.5}, {C5, 1}, {B4, 0.5}, {A4, 0.5}, {G4, 1}, {E4, 0.5}, {F4, 0.5},
      {G4, 1}, {kRest, 1}, {A4, 0.5}, {B4, 0.5}, {C5, 1}, {D5, 0.5}, {C5, 0.5}, {A4, 1},
      {G4, 0.5}, {E4, 0.5}, {D4, 1}, {kRest, 1}, {F4, 0.5}, {A4, 0.5}, {D5, 1}, {C5, 0.5},
      {B4, 0.5}, {A4, 1}, {G4, 0.5}, {A4, 0.5}, {B4, 1}, {kRest, 1}, {C5, 0.5}, {E5, 0.5},
      {D5, 1}, {B4, 0.5}, {G4, 0.5}, {A4, 1}, {B4, 0.5}, {D5, 0.5}, {C5, 2}};
  std::vector<Note> levelBass = {{C3, 1}, {G3, 1}, {C3, 1}, {G3, 1}, {A3, 1}, {G3, 1}, {F3, 1},
                                 {G3, 1}, {F3, 1}, {C3, 1}, {F3, 1}, {C3, 1}, {G3, 1}, {C3, 1},
                                 {G3, 2}, {F3, 1}, {A3, 1}, {F3, 1}, {A3, 1}, {G3, 1}, {C3, 1},
                                 {G3, 1}, {C3, 1}};
  catalog.sound("level screen.mp3", melody(levelTune, levelBass, 120));
}

}  // namespace

void addSounds(Catalog& catalog) {
  for (const char* line : kVoiceLines) catalog.sound(line, spokenLine(wordsOf(line)));
  addEffects(catalog);
  addMusic(catalog);
}

}  // namespace assets

// Recipes for the game's sounds: her voice from festival and hts_engine, effects and loops from
// sox, tunes from sox notes; the generator then levels and encodes each take (sound_shaping.h).
// Every sox run uses -R and the other tools fixed options, so a recipe gives the same bytes
// every time.
#pragma once

#include <string>
#include <vector>

#include "sound_shaping.h"
#include "voice_lines.h"

namespace assets {

// A voice line: `words` spoken by her voice with `feeling`, at least `leastSeconds` long.
SoundRecipe spokenLine(std::string words, Feeling feeling, double leastSeconds = 0);

// A sound made by one `sox -n` run: `synth` holds the arguments after the output file (the
// synth effect and any effects after it), e.g. {"synth", "0.3", "sine", "880", "fade", ...}.
SoundRecipe synthesized(SoundKind kind, std::vector<std::string> synth);

// Several synthesized layers mixed together (each a list as for `synthesized`).
SoundRecipe layered(SoundKind kind, std::vector<std::vector<std::string>> layers);

// A tool's loop of `seconds`: layers as for `layered` but without the synth effect's length,
// which the recipe adds ({"pinknoise", "band", ...} or {"sine", "95", ...}); the take runs on
// a quarter of a second longer and its end is faded into its start.
SoundRecipe toolLoop(double seconds, std::vector<std::vector<std::string>> layers);

struct Note {
  int semitone;  // from A4 (440 Hz); kRest is a rest
  double beats;
};
inline constexpr int kRest = 99;

// One voice of a tune: its notes one after the other, played by a sox synth instrument
// ("pluck", "sine", "triangle" ...) at `volume`, each note shaped by `attack` and `decay` (the
// share of the note's length spent fading in and out).
struct Part {
  std::vector<Note> notes;
  const char* instrument;
  double volume;
  double attack;
  double decay;
};

// A looping tune of parts that all last the same number of beats, at `tempo` beats a minute,
// with a room's reverb that carries from the loop's end into its start.
SoundRecipe tune(std::vector<Part> parts, double tempo);

}  // namespace assets

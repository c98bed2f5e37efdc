// Recipes for the game's sounds, as argument vectors for espeak-ng, sox and lame. Every sox run
// uses -R, and lame fixed options, so the same recipe gives the same bytes every time.
#pragma once

#include <string>
#include <vector>

#include "catalog.h"

namespace assets {

// A voice line spoken by a bright, friendly voice.
SoundFn spokenLine(std::string words);

// A sound made by one `sox -n` run: `synth` holds the arguments after the output file (the
// synth effect and any effects after it), e.g. {"synth", "0.3", "sine", "880", "fade", ...}.
SoundFn synthesized(std::vector<std::string> synth);

// Several synthesized layers mixed together (each a list as for `synthesized`).
SoundFn layered(std::vector<std::vector<std::string>> layers);

struct Note {
  int semitone;  // from A4 (440 Hz); 99 is a rest
  double beats;
};
inline constexpr int kRest = 99;

// A looping tune: a melody over a bass line at `tempo` beats a minute, each voice played by a
// sox synth instrument ("pluck", "sine", "triangle" ...).
SoundFn melody(std::vector<Note> tune, std::vector<Note> bass, double tempo);

}  // namespace assets

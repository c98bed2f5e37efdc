// The last steps of every sound, done in the generator itself once the external tools have
// made its take: the pauses around a spoken line cut, a loop's end faded into its start, the
// level brought to its kind's loudness under the peak ceiling, and the MP3 encoded.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sound_levels.h"

namespace assets {

// One program run with its argument vector; argv[0] is looked up on PATH.
using Command = std::vector<std::string>;

// Builds the commands that make a sound's take: they run in order inside a private scratch
// folder and the last one must leave the take at `take`, raw mono 16-bit little-endian samples
// at kSoundRate.
using SoundFn = std::function<std::vector<Command>(const std::filesystem::path& scratch,
                                                   const std::filesystem::path& take)>;

struct SoundFinish {
  SoundKind kind = SoundKind::Tap;
  // A spoken line: the synthesiser's silence before and after the words is cut, leaving a
  // short breath and soft edges.
  bool trimSilence = false;
  // Padded with silence to at least this length (a line the game loops for a fixed time must
  // not start again within it).
  double leastSeconds = 0;
  // A sound the game loops: its take runs this much longer than the loop, and that overhang
  // is faded into the loop's start so the end flows into the beginning.
  double loopCrossfade = 0;
};

struct SoundRecipe {
  SoundFn make;
  SoundFinish finish;
};

// Trims, pads, loops and levels a take as `finish` says.
void finishTake(std::vector<float>& samples, const SoundFinish& finish);

// Runs the recipe's commands in `scratch`, finishes the take and encodes it as `out`. A failure
// is described in `error`.
bool makeSoundFile(const SoundRecipe& recipe, const std::filesystem::path& scratch,
                   const std::filesystem::path& out, std::string& error);

}  // namespace assets

// Her voice lines: what each file of the game says and how. The generator speaks them and the
// asset tests check that a listener hears these words.
#pragma once

#include <vector>

namespace assets {

// How a line is said. Every feeling is the same young voice (the same pitch lift and vocal
// tract), said a little higher and quicker when she cheers, steadier when she asks for a step.
enum class Feeling {
  Cheer,    // "Splendid!": bright and quick
  Ask,      // "First, apply the mask.": clear, unhurried
  Delight,  // "I love curls!": warm, between the two
  Eager,    // "I want to look beautiful!": she can hardly wait, said quickly
  Title,    // the game's name, sung out
};

// What each voice file says. The file names stay as the game loads them; the words are the
// phrase she means ("SPLENDED" is "Splendid!"). The salon's lines are hers, about her own hair.
struct VoiceLine {
  const char* file;
  const char* words;
  Feeling feeling;
  double leastSeconds = 0;
};

// Every line, in the order of the levels.
const std::vector<VoiceLine>& voiceLines();

}  // namespace assets

#include "sound_recipes.h"

#include <cmath>
#include <cstdio>

namespace assets {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRate = "44100";

// The voice: the US English speaker of festvox-us-slt-hts, its labels made by festival and
// its sound by hts_engine, which can lift the pitch without shifting the vocal tract.
constexpr const char* kHtsVoice =
    "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice";

// Festival's front end only (text, words, phrasing, intonation, durations), written as the
// context labels hts_engine reads.
constexpr const char* kLabelFunction =
    "(define (label text file)"
    " (let ((utt (eval (list 'Utterance 'Text text))))"
    "  (Initialize utt) (Text utt) (Token_POS utt) (Token utt) (POS utt) (Phrasify utt)"
    "  (Word utt) (Pauses utt) (Intonation utt) (PostLex utt) (Duration utt) (Int_Targets utt)"
    "  (hts_dump_feats utt hts_feats_list file)))";

std::string schemeString(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// Pitch lift in half-tones, speaking rate, and how far the pitch swings (the weight of its
// global variance): the same vocal tract (all-pass constant 0.52, a little smaller than the
// speaker's own, for a younger voice), crisp spectra and firm unvoiced consonants throughout.
Command speak(const Feeling feeling, const fs::path& labels, const fs::path& wav) {
  struct Manner {
    const char* halfTones;
    const char* rate;
    const char* swing;
  };
  Manner manner = [&]() -> Manner {
    switch (feeling) {
      case Feeling::Cheer: return {"3.5", "0.95", "1.3"};
      case Feeling::Ask: return {"3", "0.92", "1.0"};
      case Feeling::Delight: return {"3.5", "0.95", "1.2"};
      case Feeling::Eager: return {"3.5", "1.12", "1.2"};
      case Feeling::Title: return {"4", "0.85", "1.4"};
    }
    return {"3", "0.95", "1.0"};
  }();
  return {"hts_engine", "-m", kHtsVoice, "-fm", manner.halfTones, "-r", manner.rate, "-jf",
          manner.swing, "-a", "0.52", "-jm", "1.2", "-u", "0.7", "-ow", wav.string(),
          labels.string()};
}

Command rawTake(const fs::path& in, const fs::path& take) {
  return {"sox", "-R", in.string(), "-L", "-t", "raw", "-e", "signed", "-b", "16", "-c", "1",
          "-r", kRate, take.string()};
}

Command soxSynth(const fs::path& wav, const std::vector<std::string>& synth) {
  Command command = {"sox", "-R", "-n", "-r", kRate, "-c", "1", "-b", "16", wav.string()};
  command.insert(command.end(), synth.begin(), synth.end());
  return command;
}

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

// One layer made by sox, or several mixed into one wav.
std::vector<Command> mixLayers(const std::vector<std::vector<std::string>>& layers,
                               const fs::path& scratch, const fs::path& wav) {
  if (layers.size() == 1) return {soxSynth(wav, layers.front())};
  std::vector<Command> commands;
  Command mix = {"sox", "-R", "-m"};
  for (std::size_t i = 0; i < layers.size(); ++i) {
    fs::path layer = scratch / ("layer" + std::to_string(i) + ".wav");
    commands.push_back(soxSynth(layer, layers[i]));
    mix.push_back(layer.string());
  }
  mix.insert(mix.end(), {wav.string(), "gain", "-n", "-3"});
  commands.push_back(mix);
  return commands;
}

// The notes of one part, each rendered by sox to its exact number of samples (counted from the
// tune's start, so every part ends on the same sample), then joined into `wav`.
void renderPart(const Part& part, double samplesPerBeat, const fs::path& scratch,
                const std::string& prefix, const fs::path& wav, std::vector<Command>& commands) {
  Command join = {"sox", "-R"};
  double beat = 0;
  for (std::size_t i = 0; i < part.notes.size(); ++i) {
    const Note& note = part.notes[i];
    long start = std::lround(beat * samplesPerBeat);
    beat += note.beats;
    long length = std::lround(beat * samplesPerBeat) - start;
    fs::path file = scratch / (prefix + std::to_string(i) + ".wav");
    std::string samples = std::to_string(length) + "s";
    double seconds = static_cast<double>(length) / kSoundRate;
    if (note.semitone == kRest) {
      commands.push_back(soxSynth(file, {"trim", "0", samples}));
    } else {
      commands.push_back(soxSynth(
          file, {"synth", samples, part.instrument, "%" + std::to_string(note.semitone), "fade",
                 "q", number(seconds * part.attack), samples, number(seconds * part.decay),
                 "vol", number(part.volume)}));
    }
    join.push_back(file.string());
  }
  join.push_back(wav.string());
  commands.push_back(join);
}

}  // namespace

SoundRecipe spokenLine(std::string words, Feeling feeling, double leastSeconds) {
  SoundFn make = [words, feeling](const fs::path& scratch, const fs::path& take) {
    fs::path labels = scratch / "line.lab";
    fs::path spoken = scratch / "spoken.wav";
    Command shape = rawTake(spoken, take);
    // A touch of presence and air, the same on every line.
    shape.insert(shape.end(), {"highpass", "80", "equalizer", "3000", "1.5q", "2", "treble", "2",
                               "6000", "gain", "-3"});
    return std::vector<Command>{
        {"festival", "--batch", "(voice_cmu_us_slt_arctic_hts)", kLabelFunction,
         "(label " + schemeString(words) + " " + schemeString(labels.string()) + ")"},
        speak(feeling, labels, spoken), shape};
  };
  return {make, {SoundKind::Voice, true, leastSeconds, 0}};
}

SoundRecipe synthesized(SoundKind kind, std::vector<std::string> synth) {
  return layered(kind, {std::move(synth)});
}

SoundRecipe layered(SoundKind kind, std::vector<std::vector<std::string>> layers) {
  SoundFn make = [layers](const fs::path& scratch, const fs::path& take) {
    fs::path wav = scratch / "mixed.wav";
    std::vector<Command> commands = mixLayers(layers, scratch, wav);
    commands.push_back(rawTake(wav, take));
    return commands;
  };
  return {make, {kind, false, 0, 0}};
}

SoundRecipe toolLoop(double seconds, std::vector<std::vector<std::string>> layers) {
  const double overhang = 0.25;
  for (auto& layer : layers) layer.insert(layer.begin(), {"synth", number(seconds + overhang)});
  SoundRecipe recipe = layered(SoundKind::Tool, std::move(layers));
  recipe.finish.loopCrossfade = overhang;
  return recipe;
}

SoundRecipe tune(std::vector<Part> parts, double tempo) {
  SoundFn make = [parts, tempo](const fs::path& scratch, const fs::path& take) {
    std::vector<Command> commands;
    double samplesPerBeat = kSoundRate * 60.0 / tempo;
    double beats = 0;
    for (const Note& note : parts.front().notes) beats += note.beats;
    long loop = std::lround(beats * samplesPerBeat);
    Command mix = {"sox", "-R", "-m"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      fs::path wav = scratch / ("part" + std::to_string(i) + ".wav");
      renderPart(parts[i], samplesPerBeat, scratch, "p" + std::to_string(i) + "n", wav, commands);
      mix.push_back(wav.string());
    }
    fs::path once = scratch / "once.wav";
    mix.insert(mix.end(), {once.string(), "gain", "-n", "-6"});
    commands.push_back(mix);
    // Three loops through the reverb, keeping the middle one: it holds the echoes of the
    // loop before it, just as it does when the game plays it again and again.
    std::string length = std::to_string(loop) + "s";
    Command room = rawTake(once, take);
    room.insert(room.begin() + 3, {once.string(), once.string()});
    room.insert(room.end(), {"reverb", "35", "50", "80", "trim", length, length});
    commands.push_back(room);
    return commands;
  };
  return {make, {SoundKind::Music, false, 0, 0}};
}

}  // namespace assets

#include "sound_recipes.h"

#include <cstdio>

namespace assets {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRate = "44100";

Command encode(const fs::path& wav, const fs::path& out) {
  // Constant bit rate, no replay-gain scan and no tag beyond lame's own header.
  return {"lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "96", "--resample", "44.1",
          wav.string(), out.string()};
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

// The notes of one voice, each rendered by sox, then joined into `wav`.
void renderVoice(const std::vector<Note>& notes, double beat, const char* instrument,
                 const char* volume, const fs::path& scratch, const std::string& prefix,
                 const fs::path& wav, std::vector<Command>& commands) {
  Command join = {"sox", "-R"};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    fs::path file = scratch / (prefix + std::to_string(i) + ".wav");
    double seconds = notes[i].beats * beat;
    if (notes[i].semitone == kRest) {
      commands.push_back(soxSynth(file, {"trim", "0", number(seconds)}));
    } else {
      commands.push_back(soxSynth(
          file, {"synth", number(seconds), instrument, "%" + std::to_string(notes[i].semitone),
                 "fade", "0.005", number(seconds), number(seconds * 0.3), "vol", volume}));
    }
    join.push_back(file.string());
  }
  join.push_back(wav.string());
  commands.push_back(join);
}

}  // namespace

SoundFn spokenLine(std::string words) {
  return [words](const fs::path& scratch, const fs::path& out) {
    fs::path raw = scratch / "voice.wav";
    fs::path shaped = scratch / "shaped.wav";
    return std::vector<Command>{
        // A female variant, pitched up and a touch slower: bright and easy for a child.
        {"espeak-ng", "-v", "en-us+f3", "-p", "72", "-s", "140", "-a", "150", "-w",
         raw.string(), words},
        {"sox", "-R", raw.string(), "-r", kRate, "-c", "1", "-b", "16", shaped.string(),
         "highpass", "120", "treble", "+3", "reverb", "12", "gain", "-n", "-1", "pad", "0.05",
         "0.1"},
        encode(shaped, out)};
  };
}

SoundFn synthesized(std::vector<std::string> synth) {
  return [synth](const fs::path& scratch, const fs::path& out) {
    fs::path wav = scratch / "effect.wav";
    return std::vector<Command>{soxSynth(wav, synth), encode(wav, out)};
  };
}

SoundFn layered(std::vector<std::vector<std::string>> layers) {
  return [layers](const fs::path& scratch, const fs::path& out) {
    std::vector<Command> commands;
    Command mix = {"sox", "-R", "-m"};
    for (std::size_t i = 0; i < layers.size(); ++i) {
      fs::path layer = scratch / ("layer" + std::to_string(i) + ".wav");
      commands.push_back(soxSynth(layer, layers[i]));
      mix.push_back(layer.string());
    }
    fs::path wav = scratch / "mixed.wav";
    mix.insert(mix.end(), {wav.string(), "gain", "-n", "-2"});
    commands.push_back(mix);
    commands.push_back(encode(wav, out));
    return commands;
  };
}

SoundFn melody(std::vector<Note> tune, std::vector<Note> bass, double tempo) {
  return [tune, bass, tempo](const fs::path& scratch, const fs::path& out) {
    std::vector<Command> commands;
    double beat = 60.0 / tempo;
    fs::path lead = scratch / "lead.wav";
    fs::path low = scratch / "bass.wav";
    renderVoice(tune, beat, "pluck", "0.8", scratch, "lead", lead, commands);
    renderVoice(bass, beat, "triangle", "0.45", scratch, "bass", low, commands);
    fs::path wav = scratch / "tune.wav";
    commands.push_back({"sox", "-R", "-m", lead.string(), low.string(), wav.string(), "reverb",
                        "30", "gain", "-n", "-3"});
    commands.push_back(encode(wav, out));
    return commands;
  };
}

}  // namespace assets

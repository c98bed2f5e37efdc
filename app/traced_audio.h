// An audio engine that plays through another one and reports every call that changes what is
// heard to the trace: "music", "music-stop", "music-pause", "music-resume", "music-volume",
// "effect" (with the id the engine gave), "effect-stop", "effects-stop-all",
// "effects-pause-all", "effects-resume-all" and "effects-volume".
//
// It also counts what the game holds in sound, from its calls alone, so that the same calls
// give the same figures whatever the device does: the effect files played (an engine keeps
// each one decoded) and the looping effects started and not stopped.
#pragma once

#include <set>
#include <string>

#include "platform/audio_engine.h"
#include "trace.h"

namespace player {

struct SoundHoldings {
    std::size_t files = 0;
    std::size_t loops = 0;
};

class TracedAudioEngine : public tide::AudioEngine {
public:
    TracedAudioEngine(tide::AudioEngine& engine, Trace& trace) : engine_(engine), trace_(trace) {}

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return engine_.isBackgroundMusicPlaying(); }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return engine_.getBackgroundMusicVolume(); }

    tide::SoundId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(tide::SoundId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    bool isEffectPlaying(tide::SoundId id) const override { return engine_.isEffectPlaying(id); }
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return engine_.getEffectsVolume(); }

    SoundHoldings holdings() const { return {effectFiles_.size(), loops_.size()}; }

private:
    tide::AudioEngine& engine_;
    Trace& trace_;
    std::set<std::string> effectFiles_;
    std::set<tide::SoundId> loops_;
};

}  // namespace player

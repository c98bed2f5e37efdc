// An audio engine that plays through another one and reports every call that changes what is
// heard to the trace: "music", "music-stop", "music-pause", "music-resume", "music-volume",
// "effect" (with the id the engine gave), "effect-stop", "effects-stop-all",
// "effects-pause-all", "effects-resume-all" and "effects-volume".
#pragma once

#include "platform/audio_engine.h"
#include "trace.h"

namespace player {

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

private:
    tide::AudioEngine& engine_;
    Trace& trace_;
};

}  // namespace player

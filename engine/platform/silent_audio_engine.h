// An audio engine that plays nothing: the null audio service. It keeps the state a real
// engine would (ids, what is playing, paused, volumes), so game code behaves the same.
// Without decoding it cannot know how long a sound lasts: an effect counts as playing
// until it is stopped.
#pragma once

#include <set>
#include <string>

#include "platform/audio_engine.h"

namespace tide {

class SilentAudioEngine : public AudioEngine {
public:
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    SoundId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    bool isEffectPlaying(SoundId id) const override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    const std::string& currentMusic() const { return music_; }
    bool effectsPaused() const { return effectsPaused_; }

private:
    std::string music_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool effectsPaused_ = false;
    SoundId nextId_ = 1;
    std::set<SoundId> playing_;
};

// Clamps a volume into 0..1 (NaN counts as 0).
float clampVolume(float volume);

}  // namespace tide

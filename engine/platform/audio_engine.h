// The audio engine: one background-music channel and many sound-effect channels.
//
// Volumes act on channels: a volume of 0 lets playback run silently. Effect ids are unique
// for the life of the process; an id of a finished or stopped sound is harmless and never
// affects a newer sound. A file that cannot be found or decoded is logged and gives id 0.
#pragma once

#include <string>

namespace tide {

using SoundId = unsigned int;  // 0 = no sound

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;  // 0..1
    virtual float getBackgroundMusicVolume() const = 0;

    virtual SoundId playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                               float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual bool isEffectPlaying(SoundId id) const = 0;
    virtual void setEffectsVolume(float volume) = 0;  // 0..1
    virtual float getEffectsVolume() const = 0;
};

}  // namespace tide

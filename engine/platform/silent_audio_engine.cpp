/*
 * Tracks music and effects as flags, ids and volumes without opening a device. Music is one file
 * name with a playing and a paused flag, and it counts as playing only while the first is set and
 * the second is not. Effect ids sit in a set and leave it only through the stop calls.
 */
#include "platform/silent_audio_engine.h"

namespace tide {

float clampVolume(float volume) {
    // The negated test also catches NaN, which fails any ordered comparison; -0.5 gives 0 as well.
    if (!(volume > 0.0f)) return 0.0f;
    return volume > 1.0f ? 1.0f : volume;
}

void SilentAudioEngine::playBackgroundMusic(const std::string& file, bool) {
    music_ = file;
    musicPlaying_ = !file.empty();
    musicPaused_ = false;
}

void SilentAudioEngine::stopBackgroundMusic() {
    musicPlaying_ = false;
    musicPaused_ = false;
}

void SilentAudioEngine::pauseBackgroundMusic() { musicPaused_ = musicPlaying_; }

void SilentAudioEngine::resumeBackgroundMusic() { musicPaused_ = false; }

bool SilentAudioEngine::isBackgroundMusicPlaying() const { return musicPlaying_ && !musicPaused_; }

void SilentAudioEngine::setBackgroundMusicVolume(float volume) { musicVolume_ = clampVolume(volume); }

SoundId SilentAudioEngine::playEffect(const std::string& file, bool, float, float, float) {
    // Ids count up from 1, so 0 can mean that nothing was started.
    if (file.empty()) return 0;
    SoundId id = nextId_++;
    playing_.insert(id);
    return id;
}

void SilentAudioEngine::stopEffect(SoundId id) { playing_.erase(id); }

void SilentAudioEngine::stopAllEffects() { playing_.clear(); }

void SilentAudioEngine::pauseAllEffects() { effectsPaused_ = true; }

void SilentAudioEngine::resumeAllEffects() { effectsPaused_ = false; }

bool SilentAudioEngine::isEffectPlaying(SoundId id) const { return playing_.count(id) != 0; }

void SilentAudioEngine::setEffectsVolume(float volume) { effectsVolume_ = clampVolume(volume); }

}  // namespace tide

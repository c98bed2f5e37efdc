/*
 * Forwards each call to the wrapped engine and then writes an event for it, which goes out at the
 * end of its statement. Playing and stopping effects also update two sets, the files played and
 * the ids of running loops, whose sizes holdings() returns.
 */
#include "traced_audio.h"

namespace player {

void TracedAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    engine_.playBackgroundMusic(file, loop);
    trace_.event("music").text("file", file).flag("loop", loop);
}

void TracedAudioEngine::stopBackgroundMusic() {
    engine_.stopBackgroundMusic();
    trace_.event("music-stop");
}

void TracedAudioEngine::pauseBackgroundMusic() {
    engine_.pauseBackgroundMusic();
    trace_.event("music-pause");
}

void TracedAudioEngine::resumeBackgroundMusic() {
    engine_.resumeBackgroundMusic();
    trace_.event("music-resume");
}

void TracedAudioEngine::setBackgroundMusicVolume(float volume) {
    engine_.setBackgroundMusicVolume(volume);
    trace_.event("music-volume").number("volume", volume);
}

tide::SoundId TracedAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                            float gain) {
    tide::SoundId id = engine_.playEffect(file, loop, pitch, pan, gain);
    trace_.event("effect").text("file", file).number("id", id).flag("loop", loop);
    // An id of 0 is still traced but adds nothing to the holdings. Being a set, the files count
    // one played ten times once, and stopping effects does not take it out.
    if (id != 0) {
        effectFiles_.insert(file);
        if (loop) loops_.insert(id);
    }
    return id;
}

void TracedAudioEngine::stopEffect(tide::SoundId id) {
    engine_.stopEffect(id);
    // Erasing an id that is not in the set does nothing, so stopping a one-shot effect, or the
    // same loop twice, leaves the count right.
    loops_.erase(id);
    trace_.event("effect-stop").number("id", id);
}

void TracedAudioEngine::stopAllEffects() {
    engine_.stopAllEffects();
    loops_.clear();
    trace_.event("effects-stop-all");
}

// Paused loops stay in the count, since they have not been stopped.
void TracedAudioEngine::pauseAllEffects() {
    engine_.pauseAllEffects();
    trace_.event("effects-pause-all");
}

void TracedAudioEngine::resumeAllEffects() {
    engine_.resumeAllEffects();
    trace_.event("effects-resume-all");
}

void TracedAudioEngine::setEffectsVolume(float volume) {
    engine_.setEffectsVolume(volume);
    trace_.event("effects-volume").number("volume", volume);
}

}  // namespace player

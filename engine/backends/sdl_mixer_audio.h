// The audio engine on SDL2_mixer: one music stream and a pool of effect channels.
//
// Files are read through files(), so a new search path (a mounted expansion file) applies
// to the next sound played. Effects are decoded once per file and kept; music streams from
// its file's bytes. The pool starts with 16 channels and doubles (up to 256) when every
// channel is busy, so effects do not cut each other off.
//
// An effect's id is tied to the play that made it: the mixer reports every channel that
// finishes, so an id whose sound has ended or been stopped matches no channel any more and
// cannot touch the newer sound that plays there. Gain scales an effect against the effects
// volume and pan places it between the speakers; SDL_mixer cannot change pitch, so effects
// play at their recorded pitch whatever is asked.
//
// Call it from one thread only (the engine's main thread); the mixer's own thread only
// reports finished channels.
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>

#include "platform/audio_engine.h"

struct Mix_Chunk;
struct _Mix_Music;  // SDL_mixer's Mix_Music

namespace tide {

class SdlMixerAudioEngine : public AudioEngine {
public:
    // Opens the audio device on the named SDL audio driver ("dummy" mixes without any sound
    // hardware; empty lets SDL choose). Returns nothing, after logging why, when no device
    // can be opened or another engine is open: SDL_mixer has one device per process.
    static std::unique_ptr<SdlMixerAudioEngine> open(const std::string& driver = "");
    ~SdlMixerAudioEngine() override;

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override;

    SoundId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    bool isEffectPlaying(SoundId id) const override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override;

private:
    static constexpr int kFirstChannels = 16;
    static constexpr int kMostChannels = 256;

    // What the main thread knows of a channel: the id of the last play it started there and
    // how many plays it has started; the sound is live while more were started than finished.
    struct Channel {
        SoundId id = 0;
        unsigned started = 0;
        float gain = 1.0f;
    };

    SdlMixerAudioEngine() = default;
    static void onChannelFinished(int channel);

    Mix_Chunk* effectChunk(const std::string& file);
    int freeChannel();
    int channelOf(SoundId id) const;
    SoundId nextId();
    void freeMusic();

    std::array<Channel, kMostChannels> channels_{};
    std::array<std::atomic<unsigned>, kMostChannels> finished_{};  // counted on the mixer's thread
    int channelCount_ = 0;
    std::map<std::string, Mix_Chunk*> effects_;  // by full path
    _Mix_Music* music_ = nullptr;
    std::string musicBytes_;  // the music streams from these while it plays
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    SoundId lastId_ = 0;
};

}  // namespace tide

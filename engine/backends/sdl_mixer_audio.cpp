#include "backends/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "platform/file_lookup.h"
#include "platform/services.h"
#include "platform/silent_audio_engine.h"

namespace tide {

namespace {

// The engine whose channels the mixer reports to; SDL_mixer takes a plain function.
std::atomic<SdlMixerAudioEngine*> openEngine{nullptr};

int mixerLevel(float volume) { return static_cast<int>(std::lround(clampVolume(volume) * MIX_MAX_VOLUME)); }

// Pan -1 (left) .. 1 (right): the far side fades out, the near side stays at full level.
void placeBetweenSpeakers(int channel, float pan) {
    float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    auto level = [](float share) { return static_cast<Uint8>(std::lround(255.0f * share)); };
    // Full level on both sides unregisters the panning effect, which stays on a channel
    // from one play to the next otherwise.
    Mix_SetPanning(channel, level(p > 0 ? 1 - p : 1), level(p < 0 ? 1 + p : 1));
}

}  // namespace

std::unique_ptr<SdlMixerAudioEngine> SdlMixerAudioEngine::open(const std::string& driver) {
    if (openEngine.load()) {
        TIDE_LOG_ERROR("audio: an SDL_mixer engine is open already");
        return nullptr;
    }
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        TIDE_LOG_ERROR("audio: cannot start SDL audio: %s", SDL_GetError());
        return nullptr;
    }
    const int decoders = MIX_INIT_MP3 | MIX_INIT_OGG;
    if ((Mix_Init(decoders) & decoders) != decoders) {
        TIDE_LOG_WARN("audio: some decoders are missing: %s", Mix_GetError());
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // No sound device is an ordinary machine (a server, a muted session): the caller decides
        // what to say.
        TIDE_LOG_INFO("audio: cannot open the audio device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudioEngine> engine(new SdlMixerAudioEngine());
    engine->channelCount_ = Mix_AllocateChannels(kFirstChannels);
    openEngine.store(engine.get());
    Mix_ChannelFinished(&SdlMixerAudioEngine::onChannelFinished);
    TIDE_LOG_INFO("audio: SDL_mixer on the \"%s\" driver", SDL_GetCurrentAudioDriver());
    return engine;
}

SdlMixerAudioEngine::~SdlMixerAudioEngine() {
    Mix_HaltChannel(-1);
    freeMusic();
    // Once this returns the mixer thread is outside the callback for good.
    Mix_ChannelFinished(nullptr);
    openEngine.store(nullptr);
    for (auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs on the mixer's thread, or inside a halt on the caller's, with the device locked.
void SdlMixerAudioEngine::onChannelFinished(int channel) {
    SdlMixerAudioEngine* engine = openEngine.load();
    if (engine && channel >= 0 && channel < kMostChannels) {
        engine->finished_[static_cast<std::size_t>(channel)].fetch_add(1, std::memory_order_release);
    }
}

// ---- music ------------------------------------------------------------------------------

void SdlMixerAudioEngine::freeMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicBytes_.clear();
}

void SdlMixerAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    freeMusic();
    std::optional<std::string> bytes = files().readFile(file);
    if (!bytes) {
        TIDE_LOG_WARN("audio: music \"%s\" not found", file.c_str());
        return;
    }
    musicBytes_ = std::move(*bytes);
    SDL_RWops* stream = SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size()));
    music_ = Mix_LoadMUS_RW(stream, 1);
    if (!music_) {
        TIDE_LOG_WARN("audio: cannot decode music \"%s\": %s", file.c_str(), Mix_GetError());
        musicBytes_.clear();
        return;
    }
    Mix_VolumeMusic(mixerLevel(musicVolume_));
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
        TIDE_LOG_WARN("audio: cannot play music \"%s\": %s", file.c_str(), Mix_GetError());
        freeMusic();
    }
}

void SdlMixerAudioEngine::stopBackgroundMusic() { freeMusic(); }

void SdlMixerAudioEngine::pauseBackgroundMusic() { Mix_PauseMusic(); }

void SdlMixerAudioEngine::resumeBackgroundMusic() { Mix_ResumeMusic(); }

bool SdlMixerAudioEngine::isBackgroundMusicPlaying() const {
    return music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    Mix_VolumeMusic(mixerLevel(musicVolume_));
}

float SdlMixerAudioEngine::getBackgroundMusicVolume() const { return musicVolume_; }

// ---- effects ----------------------------------------------------------------------------

Mix_Chunk* SdlMixerAudioEngine::effectChunk(const std::string& file) {
    std::string path = files().fullPathForFilename(file);
    if (path.empty()) {
        TIDE_LOG_WARN("audio: effect \"%s\" not found", file.c_str());
        return nullptr;
    }
    if (auto cached = effects_.find(path); cached != effects_.end()) return cached->second;
    std::optional<std::string> bytes = files().readFile(path);
    if (!bytes) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!chunk) {
        TIDE_LOG_WARN("audio: cannot decode effect \"%s\": %s", file.c_str(), Mix_GetError());
        return nullptr;
    }
    effects_.emplace(path, chunk);
    return chunk;
}

int SdlMixerAudioEngine::freeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel >= 0 || channelCount_ >= kMostChannels) return channel;
    int wanted = std::min(channelCount_ * 2, kMostChannels);
    channelCount_ = Mix_AllocateChannels(wanted);
    return Mix_GroupAvailable(-1);
}

SoundId SdlMixerAudioEngine::nextId() {
    if (++lastId_ == 0) ++lastId_;  // 0 means "no sound"
    return lastId_;
}

SoundId SdlMixerAudioEngine::playEffect(const std::string& file, bool loop, float, float pan, float gain) {
    Mix_Chunk* chunk = effectChunk(file);
    if (!chunk) return 0;
    int channel = freeChannel();
    if (channel < 0) {
        TIDE_LOG_WARN("audio: all %d channels are busy; effect \"%s\" not played", channelCount_, file.c_str());
        return 0;
    }
    Channel& state = channels_[static_cast<std::size_t>(channel)];
    state.gain = clampVolume(gain);
    Mix_Volume(channel, mixerLevel(effectsVolume_ * state.gain));
    placeBetweenSpeakers(channel, pan);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        TIDE_LOG_WARN("audio: cannot play effect \"%s\": %s", file.c_str(), Mix_GetError());
        return 0;
    }
    // Counted after the start: should a very short sound finish first, the counts still meet.
    state.id = nextId();
    ++state.started;
    return state.id;
}

int SdlMixerAudioEngine::channelOf(SoundId id) const {
    if (id == 0) return -1;
    for (int channel = 0; channel < channelCount_; ++channel) {
        const Channel& state = channels_[static_cast<std::size_t>(channel)];
        if (state.id != id) continue;
        bool live = state.started != finished_[static_cast<std::size_t>(channel)].load(std::memory_order_acquire);
        return live ? channel : -1;
    }
    return -1;
}

void SdlMixerAudioEngine::stopEffect(SoundId id) {
    // Only this thread starts sounds, so a channel that still holds `id` plays that sound.
    if (int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerAudioEngine::stopAllEffects() { Mix_HaltChannel(-1); }

void SdlMixerAudioEngine::pauseAllEffects() {
    // SDL_mixer marks a paused channel with the tick count, and a count of 0 reads as "not
    // paused": a pause in SDL's first millisecond (or as the count wraps) would not hold.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(-1);
}

void SdlMixerAudioEngine::resumeAllEffects() { Mix_Resume(-1); }

bool SdlMixerAudioEngine::isEffectPlaying(SoundId id) const { return channelOf(id) >= 0; }

void SdlMixerAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    for (int channel = 0; channel < channelCount_; ++channel) {
        Mix_Volume(channel, mixerLevel(effectsVolume_ * channels_[static_cast<std::size_t>(channel)].gain));
    }
}

float SdlMixerAudioEngine::getEffectsVolume() const { return effectsVolume_; }

}  // namespace tide

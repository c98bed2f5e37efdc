// The audio engine on the engine's Java side: each call goes to a static method of the Java
// audio class (SHELLORA_AUDIO_CLASS; in the app TideAudio, over SoundPool and MediaPlayer),
// with the sound's full path in the asset folder:
//
//   preloadEffect(String)                                   the first time a file is played
//   playEffect(String path, boolean loop, float pitch, float pan, float gain) -> int id
//   stopEffect(int), pauseAllEffects(), resumeAllEffects(), stopAllEffects(), setEffectsVolume(float)
//   playMusic(String path, boolean loop), stopMusic(), pauseMusic(), resumeMusic(), setMusicVolume(float)
//
// Java's effect ids are the engine's (0: nothing plays). A class or method Java lacks is
// logged once and its part of the sound stays silent; an exception a method throws is
// cleared and logged the first time. The volumes and what plays are kept here too, for the
// engine's questions (Java is never asked).
//
// Called on the engine's thread only, inside a native call from Java: the thread Java runs,
// whose class loader finds the app's classes.
#pragma once

#include <jni.h>

#include <array>
#include <set>
#include <string>

#include "platform/audio_engine.h"

namespace host {

class JavaAudioEngine : public tide::AudioEngine {
public:
    JavaAudioEngine(JNIEnv* env, const std::string& classPath);
    ~JavaAudioEngine() override;
    JavaAudioEngine(const JavaAudioEngine&) = delete;
    JavaAudioEngine& operator=(const JavaAudioEngine&) = delete;

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    tide::SoundId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(tide::SoundId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    // Java does not say when a sound ends: an effect counts as playing until it is stopped.
    bool isEffectPlaying(tide::SoundId id) const override { return effects_.count(id) != 0; }
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

private:
    enum Method {
        kPreloadEffect, kPlayEffect, kStopEffect, kPauseAllEffects, kResumeAllEffects, kStopAllEffects,
        kSetEffectsVolume, kPlayMusic, kStopMusic, kPauseMusic, kResumeMusic, kSetMusicVolume, kMethodCount
    };

    // The thread's environment, or null (logged) on a thread Java does not know.
    JNIEnv* environment() const;
    // Calls a void method; false when it is missing or threw.
    bool callVoid(Method method, const jvalue* arguments);
    // The full path of a sound, or "" (logged once) when no asset folder holds it.
    std::string soundPath(const std::string& file);
    // Whether `method` can be called; clears and logs (once) an exception from the last call.
    bool settled(JNIEnv* env, Method method);

    JavaVM* vm_ = nullptr;
    std::string classPath_;
    jclass class_ = nullptr;  // a global reference
    std::array<jmethodID, kMethodCount> methods_{};
    std::array<bool, kMethodCount> threw_{};
    std::set<std::string> preloaded_;
    std::set<std::string> missing_;
    std::set<tide::SoundId> effects_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace host

/*
 * Plays the engine's sound by calling static Java methods whose ids the constructor looks up once.
 * A call finds the thread's JNIEnv, converts its arguments to jvalue, calls Java and lets
 * settled() clear an exception before further work. A missing class leaves the whole of methods_
 * null, so the check of the method id guards class_ as well. The fields for volume, music and
 * effects record what was asked for or started, and the getters answer from them.
 */
#include "jni/java_audio_engine.h"

#include <cstdint>

#include "base/log.h"
#include "jni/java_exception.h"
#include "jni/java_string.h"
#include "platform/file_lookup.h"
#include "platform/services.h"
#include "platform/silent_audio_engine.h"

namespace host {

namespace {

const char* const kTag = "tide";

// A static method as GetStaticMethodID looks it up. For example, "(Ljava/lang/String;ZFFF)I" takes
// a String, a boolean and three floats and returns an int; the jvalue array of a call must match
// that order.
struct MethodSpec {
    const char* name;
    const char* signature;
};

// In the order of the Method enumeration.
constexpr MethodSpec kMethods[] = {
    {"preloadEffect", "(Ljava/lang/String;)V"},
    {"playEffect", "(Ljava/lang/String;ZFFF)I"},
    {"stopEffect", "(I)V"},
    {"pauseAllEffects", "()V"},
    {"resumeAllEffects", "()V"},
    {"stopAllEffects", "()V"},
    {"setEffectsVolume", "(F)V"},
    {"playMusic", "(Ljava/lang/String;Z)V"},
    {"stopMusic", "()V"},
    {"pauseMusic", "()V"},
    {"resumeMusic", "()V"},
    {"setMusicVolume", "(F)V"},
};

jvalue floatValue(float value) {
    jvalue v{};
    v.f = value;
    return v;
}

}  // namespace

JavaAudioEngine::JavaAudioEngine(JNIEnv* env, const std::string& classPath) : classPath_(classPath) {
    // The JavaVM is kept instead of env, because a JNIEnv is valid only on its own thread.
    env->GetJavaVM(&vm_);
    jclass found = env->FindClass(classPath.c_str());
    // The exception is cleared before the null test can matter: a failed FindClass leaves one
    // pending, and the constructor must not return to more JNI calls with it.
    if (clearedException(env) || !found) {
        tide::logMessage(tide::LogLevel::Error, kTag, "audio: there is no Java class %s; the game plays silently",
                         classPath.c_str());
        return;
    }
    // The local reference ends when the native call returns to Java. The global one keeps the
    // class loaded, and with it the method ids valid.
    class_ = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
    for (int i = 0; i < kMethodCount; ++i) {
        methods_[i] = env->GetStaticMethodID(class_, kMethods[i].name, kMethods[i].signature);
        if (clearedException(env) || !methods_[i]) {
            methods_[i] = nullptr;
            tide::logMessage(tide::LogLevel::Error, kTag, "audio: %s has no static %s%s; that part plays silently",
                             classPath.c_str(), kMethods[i].name, kMethods[i].signature);
        }
    }
}

JavaAudioEngine::~JavaAudioEngine() {
    JNIEnv* env = nullptr;
    // On a thread without an environment the reference cannot be deleted and is left to the
    // process.
    if (class_ && vm_ && vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
        env->DeleteGlobalRef(class_);
    }
}

JNIEnv* JavaAudioEngine::environment() const {
    JNIEnv* env = nullptr;
    if (vm_ && vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    tide::logMessage(tide::LogLevel::Error, kTag, "audio: called from a thread Java does not know; no sound");
    return nullptr;
}

bool JavaAudioEngine::settled(JNIEnv* env, Method method) {
    // threw_ limits only the log: an exception is cleared every time, and a method that threw is
    // still called again later.
    if (!clearedException(env)) return true;
    if (!threw_[method]) {
        threw_[method] = true;
        tide::logMessage(tide::LogLevel::Error, kTag, "audio: %s.%s threw an exception; cleared", classPath_.c_str(),
                         kMethods[method].name);
    }
    return false;
}

bool JavaAudioEngine::callVoid(Method method, const jvalue* arguments) {
    if (!methods_[method]) return false;
    JNIEnv* env = environment();
    if (!env) return false;
    env->CallStaticVoidMethodA(class_, methods_[method], arguments);
    return settled(env, method);
}

std::string JavaAudioEngine::soundPath(const std::string& file) {
    std::string path = tide::files().fullPathForFilename(file);
    // insert().second is true only for a new name, so the message appears once per file. The
    // search itself is repeated, so a file that turns up later is found.
    if (path.empty() && missing_.insert(file).second) {
        tide::logMessage(tide::LogLevel::Error, kTag, "audio: sound \"%s\" not found", file.c_str());
    }
    return path;
}

void JavaAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path = soundPath(file);
    if (path.empty()) return;
    // environment() is asked only if the method exists, which avoids its log line for a call that
    // could not be made anyway. Leaving here keeps the music flags as they were.
    JNIEnv* env = methods_[kPlayMusic] ? environment() : nullptr;
    if (!env) return;
    jvalue arguments[2];
    arguments[0].l = toJavaString(env, path);
    arguments[1].z = loop ? JNI_TRUE : JNI_FALSE;
    // A null string means a pending OutOfMemoryError: the call is skipped, settled() clears the
    // error, and the music counts as not playing. DeleteLocalRef accepts null.
    if (arguments[0].l) env->CallStaticVoidMethodA(class_, methods_[kPlayMusic], arguments);
    bool played = settled(env, kPlayMusic) && arguments[0].l;
    env->DeleteLocalRef(arguments[0].l);
    musicPlaying_ = played;
    musicPaused_ = false;
}

void JavaAudioEngine::stopBackgroundMusic() {
    callVoid(kStopMusic, nullptr);
    musicPlaying_ = false;
    musicPaused_ = false;
}

void JavaAudioEngine::pauseBackgroundMusic() {
    callVoid(kPauseMusic, nullptr);
    // Pausing with no music on record leaves the flag false, so music started later is not taken
    // for paused.
    musicPaused_ = musicPlaying_;
}

void JavaAudioEngine::resumeBackgroundMusic() {
    callVoid(kResumeMusic, nullptr);
    musicPaused_ = false;
}

void JavaAudioEngine::setBackgroundMusicVolume(float volume) {
    // The clamped value is stored before the call, so the getter returns it even if Java lacks the
    // method.
    musicVolume_ = tide::clampVolume(volume);
    jvalue argument = floatValue(musicVolume_);
    callVoid(kSetMusicVolume, &argument);
}

tide::SoundId JavaAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    std::string path = soundPath(file);
    if (path.empty() || !methods_[kPlayEffect]) return 0;
    JNIEnv* env = environment();
    if (!env) return 0;
    // One local reference serves both the preload and the play call, and is released after the
    // second.
    jstring javaPath = toJavaString(env, path);
    if (!javaPath) {
        clearedException(env);
        return 0;
    }
    // SoundPool decodes a sample before it can play it: Java hears of a file once first.
    if (preloaded_.insert(path).second && methods_[kPreloadEffect]) {
        jvalue argument{};
        argument.l = javaPath;
        env->CallStaticVoidMethodA(class_, methods_[kPreloadEffect], &argument);
        // The result is ignored on purpose of order only: a failed preload does not stop the play
        // call, but its exception has to be cleared before that call.
        settled(env, kPreloadEffect);
    }
    jvalue arguments[5];
    arguments[0].l = javaPath;
    arguments[1].z = loop ? JNI_TRUE : JNI_FALSE;
    arguments[2].f = pitch;
    arguments[3].f = pan;
    arguments[4].f = gain;
    jint id = env->CallStaticIntMethodA(class_, methods_[kPlayEffect], arguments);
    // DeleteLocalRef is among the few JNI functions allowed while an exception is pending, so it
    // may come before settled().
    env->DeleteLocalRef(javaPath);
    if (!settled(env, kPlayEffect) || id <= 0) return 0;
    auto sound = static_cast<tide::SoundId>(id);
    effects_.insert(sound);
    return sound;
}

void JavaAudioEngine::stopEffect(tide::SoundId id) {
    // Java takes a signed 32-bit id. 2147483648 would not fit a jint, so larger ids are dropped
    // before the cast, as is 0, which names no effect.
    if (id == 0 || id > static_cast<tide::SoundId>(INT32_MAX)) return;
    jvalue argument{};
    argument.i = static_cast<jint>(id);
    callVoid(kStopEffect, &argument);
    effects_.erase(id);
}

void JavaAudioEngine::stopAllEffects() {
    callVoid(kStopAllEffects, nullptr);
    effects_.clear();
}

// effects_ is left alone, so a paused effect still counts as playing.
void JavaAudioEngine::pauseAllEffects() { callVoid(kPauseAllEffects, nullptr); }

void JavaAudioEngine::resumeAllEffects() { callVoid(kResumeAllEffects, nullptr); }

void JavaAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = tide::clampVolume(volume);
    jvalue argument = floatValue(effectsVolume_);
    callVoid(kSetEffectsVolume, &argument);
}

}  // namespace host

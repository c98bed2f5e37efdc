// The audio engine on the Java side, inside a real JVM: full paths to the audio class's
// static methods, and a class or method Java lacks logged once while the game plays on.
#include <gtest/gtest.h>

#include "engine/log_capture.h"
#include "java_vm.h"
#include "jni/java_audio_engine.h"
#include "platform/memory_file_lookup.h"
#include "platform/services.h"

namespace host_test {
namespace {

// Runs the audio engine against an in-memory file lookup that holds one file, so "tap.mp3"
// resolves to "/assets/tap.mp3" and other names fail to resolve. The lookup is a fixture member
// because the installed services keep its address until TearDown resets them.
class JavaAudio : public JavaVmTest {
protected:
    void SetUp() override {
        JavaVmTest::SetUp();
        files.addFile("/assets/tap.mp3", "sound");
        files.setSearchPaths({"/assets"});
        tide::installServices({.files = &files});
    }
    void TearDown() override {
        tide::resetServices();
        JavaVmTest::TearDown();
    }

    tide::MemoryFileLookup files;
};

TEST_F(JavaAudio, CallsReachTheAudioClassWithFullPaths) {
    host::JavaAudioEngine audio(env, SHELLORA_AUDIO_CLASS);
    const std::string audioClass = SHELLORA_AUDIO_CLASS;
    tide::LogCapture log;
    tide::SoundId first = audio.playEffect("tap.mp3", false, 1.0f, 0.0f, 1.0f);
    tide::SoundId second = audio.playEffect("tap.mp3", true, 1.5f, -0.5f, 0.25f);
    // A name the lookup can't resolve gives id 0 and an error in the log, and nothing reaches
    // Java: the call list below has no line for it.
    EXPECT_EQ(audio.playEffect("missing.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
    audio.playBackgroundMusic("tap.mp3", true);
    // The engine limits the volume before it crosses to Java, so 2.0 arrives as 1.0 in the list
    // below.
    audio.setEffectsVolume(2.0f);
    audio.stopEffect(first);
    EXPECT_TRUE(audio.isEffectPlaying(second));
    EXPECT_FALSE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // The list is compared whole and in order. Two plays of one file give a single preload, ahead
    // of the first play, and the three "is playing" questions leave no line.
    EXPECT_EQ(takeHostCalls(), (std::vector<std::string>{
                                   audioClass + ".preloadEffect(/assets/tap.mp3)",
                                   audioClass + ".playEffect(/assets/tap.mp3, false, 1.0, 0.0, 1.0)",
                                   audioClass + ".playEffect(/assets/tap.mp3, true, 1.5, -0.5, 0.25)",
                                   audioClass + ".playMusic(/assets/tap.mp3, true)",
                                   audioClass + ".setEffectsVolume(1.0)",
                                   audioClass + ".stopEffect(" + std::to_string(first) + ")",
                               }));
    EXPECT_NE(first, second);
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"missing.mp3", "not found"})) << log.all();
}

TEST_F(JavaAudio, WhatJavaLacksIsLoggedOnceAndPlaysSilently) {
    struct Case {
        std::string classPath;
        std::string logged;
    };
    const Case cases[] = {
        {"com/shellora/missing/Audio", "no Java class com/shellora/missing/Audio"},
        {host::classPath(host::HostClass::SurfaceView), "has no static playEffect(Ljava/lang/String;ZFFF)I"},
    };
    for (const Case& c : cases) {
        tide::LogCapture log;
        host::JavaAudioEngine audio(env, c.classPath);
        // A failed JNI class or method lookup leaves a Java exception pending, so the constructor
        // has to clear it before any further JNI call.
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_TRUE(log.has(tide::LogLevel::Error, {c.logged})) << log.all();
        // Drops the lines logged by the constructor, so that an error found below can only come
        // from the calls that follow.
        log.clear();
        EXPECT_EQ(audio.playEffect("tap.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
        audio.playBackgroundMusic("tap.mp3", true);
        audio.pauseAllEffects();
        audio.setBackgroundMusicVolume(0.5f);
        EXPECT_FALSE(log.any(tide::LogLevel::Error)) << c.classPath << " logged again: " << log.all();
        // The volume is kept on the C++ side: it reads back as 0.5 although no Java method
        // received it.
        EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.5f);
        EXPECT_TRUE(takeHostCalls().empty());
    }
}

}  // namespace
}  // namespace host_test

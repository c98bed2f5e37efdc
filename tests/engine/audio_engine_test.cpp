/*
 * Runs the SDL_mixer audio engine on SDL's dummy driver and measures what it really mixes. The
 * fixture serves square waves of a known amplitude from memory, and OutputMeter hooks into the
 * mixer to record the loudest sample on each side. Tests change the engine's state, listen for a
 * few buffers, and compare the peaks with that amplitude. Mixing goes on in real time on another
 * thread, so the tests wait for buffers or poll with a timeout and do not step frames.
 */
#include "backends/sdl_mixer_audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <thread>

#include "engine/log_capture.h"
#include "platform/memory_file_lookup.h"
#include "platform/services.h"

namespace tide {
namespace {

// Writes the lowest byte first, whatever the byte order of the machine: 44100 is 0xAC44, so 4
// bytes come out as 44 AC 00 00.
void appendLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A mono 16-bit PCM WAV file holding a square wave.
std::string squareWave(double seconds, int hertz) {
    const int rate = 44100;
    const int16_t amplitude = 12000;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::string wav = "RIFF";
    // The RIFF size leaves out its own 8-byte start: 36 remaining header bytes plus 2 bytes per
    // sample.
    appendLittleEndian(wav, 36 + samples * 2, 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4);
    appendLittleEndian(wav, 1, 2);  // PCM
    appendLittleEndian(wav, 1, 2);  // mono
    appendLittleEndian(wav, rate, 4);
    // Bytes per second, then bytes per sample frame: one channel of 2 bytes each.
    appendLittleEndian(wav, rate * 2, 4);
    appendLittleEndian(wav, 2, 2);
    appendLittleEndian(wav, 16, 2);
    wav += "data";
    appendLittleEndian(wav, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        // Counts half periods and is high in the even ones. At 440 Hz a half period is about 50.1
        // samples, so sample 50 is still high and sample 51 is the first low one.
        bool high = (i * 2 * hertz / rate) % 2 == 0;
        // The conversion to unsigned keeps the two's complement bits: -12000 becomes 0xD120,
        // written as 20 D1.
        appendLittleEndian(wav, static_cast<uint16_t>(high ? amplitude : -amplitude), 2);
    }
    return wav;
}

// Polls every 5 ms for up to 3 seconds. The condition is tested before the deadline, so one that
// already holds returns true without sleeping.
bool eventually(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Listens to what the mixer sends to the (dummy) device: the loudest sample on each side.
class OutputMeter {
public:
    struct Peaks {
        int left = 0;
        int right = 0;
        int loudest() const { return std::max(left, right); }
    };

    // The mixer keeps this raw pointer and calls listen() from its own thread, so the meter must
    // be destroyed before the mixer is closed.
    OutputMeter() { Mix_SetPostMix(&OutputMeter::listen, this); }
    ~OutputMeter() { Mix_SetPostMix(nullptr, nullptr); }

    // The peaks of the next few buffers, after letting the one being mixed now go by, so that
    // what was just changed is what is heard.
    Peaks listenAWhile() {
        // Two buffers, because the first to be counted may have been started before the change.
        // The second was mixed wholly after it.
        waitForBuffers(2);
        left_ = 0;
        right_ = 0;
        waitForBuffers(3);
        return {left_.load(), right_.load()};
    }

private:
    static void listen(void* self, Uint8* stream, int length) {
        auto* meter = static_cast<OutputMeter*>(self);
        const auto* samples = reinterpret_cast<const int16_t*>(stream);
        int left = meter->left_.load(), right = meter->right_.load();
        // The length is in bytes, so length / 2 is the number of 16-bit samples, with left and
        // right alternating. Reading the stream this way holds only for the format that SetUp
        // asserts.
        for (int i = 0; i + 1 < length / 2; i += 2) {
            left = std::max(left, std::abs(static_cast<int>(samples[i])));
            right = std::max(right, std::abs(static_cast<int>(samples[i + 1])));
        }
        meter->left_ = left;
        meter->right_ = right;
        // Counted last, so a waiting test that sees the new count also sees this buffer's peaks.
        ++meter->buffers_;
    }

    void waitForBuffers(int count) {
        int target = buffers_.load() + count;
        // A fatal assertion needs a function returning void and leaves only that function. After a
        // timeout listenAWhile() still goes on, with the failure recorded.
        ASSERT_TRUE(eventually([&] { return buffers_.load() >= target; })) << "the mixer stopped mixing";
    }

    // Atomic because the mixer thread writes these while the test thread reads and resets them.
    std::atomic<int> left_{0};
    std::atomic<int> right_{0};
    std::atomic<int> buffers_{0};
};

constexpr int kFullPeak = 12000;  // the test sounds' amplitude

class MixerAudio : public ::testing::Test {
protected:
    void SetUp() override {
        files.setSearchPaths({"/sounds/"});
        files.addFile("/sounds/beep.wav", squareWave(0.05, 880));
        files.addFile("/sounds/tone.wav", squareWave(0.5, 440));
        files.addFile("/sounds/music.wav", squareWave(0.3, 220));
        files.addFile("/sounds/junk.mp3", "not a sound at all");
        // The services get a pointer to the fixture's own lookup, which has to stay alive until
        // resetServices().
        installServices({.files = &files});
        audio = SdlMixerAudioEngine::open("dummy");
        ASSERT_TRUE(audio) << "SDL_mixer did not open on the dummy driver";
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // The meter reads samples as 16-bit stereo pairs, so any other output format would make
        // its peaks meaningless.
        ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 2);
        meter = std::make_unique<OutputMeter>();
    }
    void TearDown() override {
        // The meter unhooks itself while the mixer is still open, then the engine closes, and the
        // services go last. This also runs when SetUp stopped early, where resetting a null
        // pointer does nothing.
        meter.reset();
        audio.reset();
        resetServices();
    }

    MemoryFileLookup files;
    std::unique_ptr<SdlMixerAudioEngine> audio;
    std::unique_ptr<OutputMeter> meter;
};

// Ids rise with each call, even for the same file, and 0 is kept for failure.
TEST_F(MixerAudio, EveryEffectGetsAnIdOfItsOwn) {
    SoundId first = audio->playEffect("beep.wav", false, 1.0f, 0.0f, 1.0f);
    SoundId second = audio->playEffect("beep.wav", false, 1.0f, 0.0f, 1.0f);
    SoundId third = audio->playEffect("tone.wav", false, 1.0f, 0.0f, 1.0f);
    EXPECT_NE(first, 0u);
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
}

TEST_F(MixerAudio, AnEffectThatCannotPlayIsLoggedAndGetsIdZero) {
    const std::pair<const char*, const char*> cases[] = {
        {"missing.wav", "not found"},
        {"junk.mp3", "cannot decode"},
        {"", "not found"},
    };
    for (const auto& [file, logged] : cases) {
        LogCapture log;
        // Asks for a loop, so anything started by mistake would still be sounding when the meter
        // listens below.
        EXPECT_EQ(audio->playEffect(file, true, 1.0f, 0.0f, 1.0f), 0u) << file;
        EXPECT_TRUE(log.has(LogLevel::Warning, {std::string("\"") + file + "\"", logged})) << log.all();
    }
    EXPECT_EQ(meter->listenAWhile().loudest(), 0);
}

TEST_F(MixerAudio, AShortEffectEndsByItself) {
    SoundId id = audio->playEffect("beep.wav", false, 1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(eventually([&] { return !audio->isEffectPlaying(id); }));
    EXPECT_EQ(meter->listenAWhile().loudest(), 0);
}

TEST_F(MixerAudio, ALoopingEffectPlaysUntilItsIdStopsIt) {
    SoundId id = audio->playEffect("beep.wav", true, 1.0f, 0.0f, 1.0f);
    EXPECT_GT(meter->listenAWhile().loudest(), kFullPeak / 2);  // several times its length
    EXPECT_TRUE(audio->isEffectPlaying(id));
    audio->stopEffect(id);
    // The id must count as stopped right after the call, with no buffer in between.
    EXPECT_FALSE(audio->isEffectPlaying(id));
    EXPECT_EQ(meter->listenAWhile().loudest(), 0);
}

TEST_F(MixerAudio, AnOldIdNeverStopsTheNewerSoundOnItsChannel) {
    // With every channel free each sound takes the first one, so these all share it.
    SoundId finished = audio->playEffect("beep.wav", false, 1.0f, 0.0f, 1.0f);
    ASSERT_TRUE(eventually([&] { return !audio->isEffectPlaying(finished); }));
    SoundId stopped = audio->playEffect("tone.wav", true, 1.0f, 0.0f, 1.0f);
    audio->stopEffect(stopped);
    SoundId current = audio->playEffect("tone.wav", true, 1.0f, 0.0f, 1.0f);

    // Ids of a sound that ended by itself and of one stopped by hand, the latter given twice. None
    // of them may touch the sound now on that channel.
    audio->stopEffect(finished);
    audio->stopEffect(stopped);
    audio->stopEffect(stopped);
    EXPECT_TRUE(audio->isEffectPlaying(current));
    EXPECT_FALSE(audio->isEffectPlaying(finished));
    EXPECT_FALSE(audio->isEffectPlaying(stopped));
    EXPECT_GT(meter->listenAWhile().loudest(), kFullPeak / 2);
}

TEST_F(MixerAudio, EffectsDoNotCutEachOtherOff) {
    std::vector<SoundId> ids;
    // SDL_mixer opens with 8 channels by default, so 40 loops at once need the engine to provide
    // more and not reuse a busy one. At a gain of 0.02 they add up to at most 0.8 of one full
    // sound.
    for (int i = 0; i < 40; ++i) ids.push_back(audio->playEffect("tone.wav", true, 1.0f, 0.0f, 0.02f));
    for (SoundId id : ids) {
        ASSERT_NE(id, 0u);
        EXPECT_TRUE(audio->isEffectPlaying(id)) << id;
    }
    audio->stopAllEffects();
    for (SoundId id : ids) EXPECT_FALSE(audio->isEffectPlaying(id)) << id;
    EXPECT_EQ(meter->listenAWhile().loudest(), 0);
}

// Volume and gain multiply: 0.5 x 0.5 is a quarter of 12000, or 3000, inside the allowed 2400 to
// 3600. The bands leave room for rounding in the mixer.
TEST_F(MixerAudio, VolumeAndGainScaleEffectsThatKeepPlayingAtZero) {
    struct Case {
        float volume;
        float gain;
        int lowest;
        int highest;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 0, 0},  // silent, yet playing
        {1.0f, 1.0f, kFullPeak * 9 / 10, kFullPeak * 11 / 10},
        {0.5f, 1.0f, kFullPeak * 4 / 10, kFullPeak * 6 / 10},
        {1.0f, 0.5f, kFullPeak * 4 / 10, kFullPeak * 6 / 10},
        {0.5f, 0.5f, kFullPeak * 2 / 10, kFullPeak * 3 / 10},
    };
    for (const Case& c : cases) {
        audio->setEffectsVolume(c.volume);
        SoundId id = audio->playEffect("tone.wav", true, 1.0f, 0.0f, c.gain);
        int peak = meter->listenAWhile().loudest();
        EXPECT_GE(peak, c.lowest) << c.volume << " x " << c.gain;
        EXPECT_LE(peak, c.highest) << c.volume << " x " << c.gain;
        EXPECT_TRUE(audio->isEffectPlaying(id));
        // Without this the loop would go on sounding and add to the next case's peak.
        audio->stopEffect(id);
    }
}

TEST_F(MixerAudio, TheEffectsVolumeReachesSoundsAlreadyPlaying) {
    SoundId id = audio->playEffect("tone.wav", true, 1.0f, 0.0f, 1.0f);
    audio->setEffectsVolume(0.0f);
    EXPECT_EQ(meter->listenAWhile().loudest(), 0);
    EXPECT_TRUE(audio->isEffectPlaying(id));
    audio->setEffectsVolume(1.0f);
    EXPECT_GT(meter->listenAWhile().loudest(), kFullPeak / 2);
}

TEST_F(MixerAudio, VolumesStayWithinZeroAndOne) {
    // NaN compares false with both limits, so a plain clamp could let it through. It has to end up
    // as 0.
    const std::pair<float, float> cases[] = {{2.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}, {0.25f, 0.25f}};
    for (const auto& [asked, kept] : cases) {
        audio->setEffectsVolume(asked);
        audio->setBackgroundMusicVolume(asked);
        EXPECT_EQ(audio->getEffectsVolume(), kept) << asked;
        EXPECT_EQ(audio->getBackgroundMusicVolume(), kept) << asked;
    }
}

TEST_F(MixerAudio, PanPlacesAnEffectAndDoesNotStayOnItsChannel) {
    SoundId left = audio->playEffect("tone.wav", true, 1.0f, -1.0f, 1.0f);
    OutputMeter::Peaks peaks = meter->listenAWhile();
    EXPECT_GT(peaks.left, kFullPeak / 2);
    // A pan of -1 must silence the right side completely, not just lower it.
    EXPECT_EQ(peaks.right, 0);
    audio->stopEffect(left);

    audio->playEffect("tone.wav", true, 1.0f, 0.0f, 1.0f);  // the same channel again
    peaks = meter->listenAWhile();
    EXPECT_GT(peaks.left, kFullPeak / 2);
    // The new sound takes the channel just freed, so a pan left over from the last one would show
    // up as silence on the right.
    EXPECT_GT(peaks.right, kFullPeak / 2);
}

TEST_F(MixerAudio, PausedEffectsAreSilentUntilResumed) {
    SoundId id = audio->playEffect("tone.wav", true, 1.0f, 0.0f, 1.0f);
    audio->pauseAllEffects();
    EXPECT_EQ(meter->listenAWhile().loudest(), 0);
    EXPECT_TRUE(audio->isEffectPlaying(id));  // paused, not finished
    audio->resumeAllEffects();
    EXPECT_GT(meter->listenAWhile().loudest(), kFullPeak / 2);
}

TEST_F(MixerAudio, BackgroundMusicPlaysPausesAndStops) {
    // Looped, because the file lasts only 0.3 s and would run out during the checks below.
    audio->playBackgroundMusic("music.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_GT(meter->listenAWhile().loudest(), kFullPeak / 2);

    audio->setBackgroundMusicVolume(0.0f);
    EXPECT_EQ(meter->listenAWhile().loudest(), 0);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());  // silent, still going
    audio->setBackgroundMusicVolume(1.0f);

    audio->pauseBackgroundMusic();
    // Paused music counts as not playing, unlike a paused effect, which still counts as playing.
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(meter->listenAWhile().loudest(), 0);
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_GT(meter->listenAWhile().loudest(), kFullPeak / 2);

    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(meter->listenAWhile().loudest(), 0);
}

TEST_F(MixerAudio, MusicPlayedOnceEndsAndMissingMusicIsLogged) {
    // Not looped, so after its 0.3 s the music must report its own end, with no call to stop it.
    audio->playBackgroundMusic("music.wav", false);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(eventually([&] { return !audio->isBackgroundMusicPlaying(); }));

    LogCapture log;
    audio->playBackgroundMusic("main screen.mp3", true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(log.has(LogLevel::Warning, {"\"main screen.mp3\"", "not found"})) << log.all();
}

// The fixture already holds an open engine, so a second open must return null and log an error.
TEST_F(MixerAudio, OnlyOneEngineOpensAtATime) {
    LogCapture log;
    EXPECT_EQ(SdlMixerAudioEngine::open("dummy"), nullptr);
    EXPECT_TRUE(log.has(LogLevel::Error, {"open already"})) << log.all();
}

}  // namespace
}  // namespace tide

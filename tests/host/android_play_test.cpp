// The game played through the engine activity's natives exactly as an Android activity plays
// it: the activity's stand-in drives them through the app's own plain classes (EngineDriver,
// EngineEvents) on a headless EGL context current on this thread, a 1080 x 1920 pixel
// surface, frames of 1/60 s and touches in pixels. Checked on the frames read back with
// glReadPixels, on the calls the stand-in audio class received, on the settings file in the
// app's folder, and on a second start in a fresh JVM (another process).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "GameGlobals.h"
#include "ScreenClassification.h"
#include "engine/egl_surface.h"
#include "engine/log_capture.h"
#include "engine/temp_folder.h"
#include "java_vm.h"
#include "scene/director.h"
#include "scene/scene.h"

namespace host_test {
namespace {

using host::HostClass;
using tide::testing::EglSurface;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr long long kFrameNanos = 16'666'667;
// A second start of the game, in a process of its own, reads the app's folder named here.
const char* const kSecondStartVariable = "SHELLORA_SECOND_START_FILES";

const char* const kAudioClass = SHELLORA_AUDIO_CLASS;
const std::vector<std::string> kCheers = {"COOL .mp3",      "FANTASTIC .mp3",      "PERFECT .mp3",
                                          "SPLENDED .mp3",  "TERRIFIC .mp3",       "THAT'S AWESOME .mp3",
                                          "THAT'S UNIQUE .mp3", "THIS IS AWESOME .mp3", "WOW .mp3"};

using Frame = std::vector<uint8_t>;

// The mean difference of two frames, per channel, 0 to 255.
double meanDifference(const Frame& a, const Frame& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(int(a[i]) - int(b[i]));
    return sum / static_cast<double>(a.size());
}

// How much a frame varies: the mean distance of its pixels from its mean colour. A blank
// (single-colour) frame gives 0.
double spread(const Frame& frame) {
    double mean[3] = {};
    const std::size_t pixels = frame.size() / 4;
    for (std::size_t p = 0; p < pixels; ++p) {
        for (int c = 0; c < 3; ++c) mean[c] += frame[p * 4 + c];
    }
    for (double& m : mean) m /= static_cast<double>(pixels);
    double distance = 0.0;
    for (std::size_t p = 0; p < pixels; ++p) {
        for (int c = 0; c < 3; ++c) distance += std::abs(frame[p * 4 + c] - mean[c]);
    }
    return distance / static_cast<double>(pixels * 3);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class AndroidPlay : public JavaVmTest {
protected:
    void SetUp() override {
        JavaVmTest::SetUp();
        // Like the app's, the game is one for the process: each of these tests starts it anew
        // in a process of its own, as ctest runs them.
        if (tide::Director::getInstance()->getView()) GTEST_SKIP() << "the game was started by an earlier test";
        surface = std::make_unique<EglSurface>(kWidth, kHeight);
        ASSERT_TRUE(surface->isCurrent()) << "no headless EGL surface";
    }
    void TearDown() override {
        JavaVmTest::TearDown();
        surface.reset();
    }

    // --- the activity's life ------------------------------------------------------------
    void activity(const char* name, const char* signature, std::vector<jvalue> arguments = {}) {
        JavaFrame frame(env);
        jclass type = javaClass(host::classPath(HostClass::EngineActivity));
        jmethodID method = env->GetStaticMethodID(type, name, signature);
        ASSERT_NE(method, nullptr) << name;
        if (signature[std::strlen(signature) - 1] == 'Z') {
            env->CallStaticBooleanMethodA(type, method, arguments.data());
        } else {
            env->CallStaticVoidMethodA(type, method, arguments.data());
        }
        ASSERT_FALSE(describedException()) << name;
    }
    void create(const std::string& locale) {
        JavaFrame frame(env);
        jvalue arguments[3];
        arguments[0].l = host::toJavaString(env, locale);
        arguments[1].l = host::toJavaString(env, filesDir);
        arguments[2].l = host::toJavaString(env, SHELLORA_ASSET_DIR);
        activity("create", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                 {arguments[0], arguments[1], arguments[2]});
    }
    // GLSurfaceView's renderer on a new context: created, then sized.
    void surfaceReady() {
        activity("onSurfaceCreated", "()V");
        activity("onSurfaceChanged", "(II)V", {intValue(kWidth), intValue(kHeight)});
    }
    void frames(double seconds) {
        for (long frame = std::lround(seconds * 60.0); frame > 0; --frame) {
            jvalue now{};
            now.j = nanos += kFrameNanos;
            activity("onDrawFrame", "(J)V", {now});
        }
    }
    void touch(int action, float xPixels, float yPixels) {
        jvalue x{}, y{};
        x.f = xPixels;
        y.f = yPixels;
        activity("onTouch", "(IIFF)V", {intValue(action), intValue(0), x, y});
    }
    // A tap on a point of the design space (768 x 1024, y up), as a finger on the screen.
    void tap(float designX, float designY) {
        const float x = designX * kWidth / 768.0f, y = (1024.0f - designY) * kHeight / 1024.0f;
        touch(0, x, y);
        frames(1.0 / 60.0);
        touch(1, x, y);
        frames(1.0 / 60.0);
    }
    void backKey() { activity("onKeyUp", "(I)Z", {intValue(4)}); }
    // A native of the engine activity called straight, as a broken host might.
    void native(const char* name, const char* signature, std::vector<jvalue> arguments = {}) {
        activity(name, signature, std::move(arguments));
    }
    static jvalue intValue(int value) {
        jvalue v{};
        v.i = value;
        return v;
    }

    // The audio class's calls since the last look, with the asset folder left out of paths.
    std::vector<std::string> audioCalls() {
        std::vector<std::string> calls;
        const std::string prefix = std::string(kAudioClass) + ".";
        const std::string folder = std::string(SHELLORA_ASSET_DIR) + "/";
        for (std::string call : takeHostCalls()) {
            if (call.rfind(prefix, 0) != 0) continue;
            call.erase(0, prefix.size());
            for (std::size_t at = call.find(folder); at != std::string::npos; at = call.find(folder)) {
                call.erase(at, folder.size());
            }
            calls.push_back(call);
        }
        return calls;
    }

    tide::TempFolder folder;
    std::string filesDir = folder / "files";
    std::unique_ptr<EglSurface> surface;
    long long nanos = 0;
};

// The sounds asked for, as "music NAME" and "effect NAME", in order.
std::vector<std::string> soundsOf(const std::vector<std::string>& calls) {
    std::vector<std::string> sounds;
    for (const std::string& call : calls) {
        for (const char* kind : {"playMusic(", "playEffect("}) {
            if (call.rfind(kind, 0) != 0) continue;
            std::string name = call.substr(std::strlen(kind), call.find(", ") - std::strlen(kind));
            sounds.push_back(std::string(kind[4] == 'M' ? "music " : "effect ") + name);
        }
    }
    return sounds;
}

TEST_F(AndroidPlay, PlaysFromTheMenusToTheMakeupStudioAndBackThroughTheNatives) {
    if (const char* files = std::getenv(kSecondStartVariable)) {
        // The second start, in a fresh JVM: the language chosen before comes back.
        filesDir = files;
        create("en_GB");
        surfaceReady();
        frames(0.5);
        EXPECT_EQ(LanguageID, 10);
        EXPECT_EQ(takeHostCalls().front(), call(HostClass::Activity, "call_multilang(10)"));
        EXPECT_GT(spread(surface->readFrame()), 10.0);
        return;
    }

    create("en_GB");
    surfaceReady();
    frames(5.0);
    Frame menu = surface->readFrame();
    tap(514, 354.5);  // play
    frames(2.0);
    Frame levels = surface->readFrame();
    tap(190, 958.6);  // the language button
    frames(0.5);
    tap(580, 702.4);  // Deutsch: the main menu starts again
    frames(5.0);
    tap(514, 354.5);
    frames(2.0);
    tap(208, 401.8);  // level 3, the makeup studio
    frames(5.1);
    Frame studio = surface->readFrame();
    tap(698, 415.2);  // hair 3
    frames(1.0);
    Frame chosen = surface->readFrame();

    for (const Frame* frame : {&menu, &levels, &studio, &chosen}) EXPECT_GT(spread(*frame), 10.0) << "a blank frame";
    EXPECT_GT(meanDifference(menu, levels), 10.0) << "level selection looks like the menu";
    EXPECT_GT(meanDifference(levels, studio), 10.0) << "the studio looks like level selection";
    EXPECT_GT(meanDifference(studio, chosen), 0.5) << "choosing the hair changed nothing";

    std::vector<std::string> calls = audioCalls();
    std::vector<std::string> sounds = soundsOf(calls);
    const std::string greeting = "effect I WANT TO LOOK BEAUTIFUL CAN YOU HELP FOR MAKE UP .mp3";
    ASSERT_EQ(sounds.size(), 15u) << ::testing::PrintToString(sounds);
    std::vector<std::string> expected = {
        "music main screen.mp3", "effect Shellora.mp3", "music level screen.mp3", "effect PARTICLE 1.mp3",
        "effect Other button.mp3", "effect Other button.mp3", "music main screen.mp3", "effect Shellora.mp3",
        "music level screen.mp3", "effect PARTICLE 1.mp3", "effect PARTICLE 1.mp3", greeting,
        "effect Other button.mp3", sounds[13], "effect PARTICLE 1.mp3"};
    EXPECT_EQ(sounds, expected);
    EXPECT_NE(std::find(kCheers.begin(), kCheers.end(), sounds[13].substr(7)), kCheers.end()) << sounds[13];
    // Java hears of each file once before its first play.
    for (const char* file : {"Shellora.mp3", "Other button.mp3"}) {
        auto preload = std::find(calls.begin(), calls.end(), std::string("preloadEffect(") + file + ")");
        auto play = std::find_if(calls.begin(), calls.end(),
                                 [&](const std::string& c) { return c.rfind(std::string("playEffect(") + file, 0) == 0; });
        ASSERT_NE(preload, calls.end()) << file;
        EXPECT_LT(preload, play) << file;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), *preload), 1) << file;
    }

    // Away and back: the effects pause and everything goes silent, then comes back.
    activity("onPause", "()V");
    EXPECT_EQ(audioCalls(), (std::vector<std::string>{"pauseAllEffects()", "setEffectsVolume(0.0)",
                                                      "setMusicVolume(0.0)"}));
    // The surface goes with its context; a new one comes.
    surface.reset();
    surface = std::make_unique<EglSurface>(kWidth, kHeight);
    ASSERT_TRUE(surface->isCurrent());
    activity("onResume", "()V");
    surfaceReady();
    frames(1.0 / 60.0);
    EXPECT_EQ(audioCalls(), (std::vector<std::string>{"resumeAllEffects()", "setMusicVolume(1.0)",
                                                      "setEffectsVolume(1.0)"}));
    Frame again = surface->readFrame();
    EXPECT_LT(meanDifference(chosen, again), 1.0) << "the studio did not come back as it was";

    // Low memory: the pictures of the screens no longer on show go, the studio's stay.
    tide::TextureCache& textures = tide::Director::getInstance()->getTextureCache();
    const std::size_t cached = textures.memoryBytes();
    activity("onLowMemory", "()V");
    frames(1.0 / 60.0);
    EXPECT_LT(textures.memoryBytes(), cached);
    EXPECT_LT(meanDifference(again, surface->readFrame()), 1.0);

    // A touch from another thread, and one at no position, are refused.
    {
        tide::LogCapture log;
        activity("touchFromAnotherThread", "(IFF)V", {intValue(0), jvalue{.f = 100.0f}, jvalue{.f = 100.0f}});
        touch(0, std::nanf(""), std::nanf(""));
        frames(1.0 / 60.0);
        EXPECT_TRUE(log.has(tide::LogLevel::Error, {"nativeTouch", "thread"})) << log.all();
        EXPECT_TRUE(log.has(tide::LogLevel::Error, {"nativeTouch", "refused", "nan"})) << log.all();
    }

    backKey();  // to level selection
    frames(2.0);
    Frame levelsAgain = surface->readFrame();
    backKey();  // to the main menu
    frames(2.0);
    Frame menuAgain = surface->readFrame();
    EXPECT_GT(meanDifference(again, levelsAgain), 10.0) << "back left the studio on show";
    EXPECT_LT(meanDifference(levels, levelsAgain), meanDifference(studio, levelsAgain)) << "back is not level selection";
    EXPECT_GT(meanDifference(levelsAgain, menuAgain), 10.0) << "the second back left level selection on show";
    EXPECT_EQ(soundsOf(audioCalls()),
              (std::vector<std::string>{"music level screen.mp3", "music main screen.mp3", "effect Shellora.mp3"}));

    const std::string settings = readFile(filesDir + "/settings.plist");
    EXPECT_NE(settings.find("<key>IsLocalAppLanguage</key>\n\t<true/>"), std::string::npos) << settings;
    EXPECT_NE(settings.find("<key>MyMultiLanguageID</key>\n\t<integer>10</integer>"), std::string::npos) << settings;

    // A JVM cannot be made twice in one process: the second start runs in a process of its own.
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    std::vector<std::string> environment = {std::string(kSecondStartVariable) + "=" + filesDir};
    for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    std::vector<char*> envp, argv = {const_cast<char*>("android-second-start"), const_cast<char*>(filter.c_str()), nullptr};
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execve("/proc/self/exe", argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second start failed: status " << status;
}

TEST_F(AndroidPlay, StartUpTellsTheHostTheDeviceLanguageAndTheTripsAwayHoldTheSceneLoop) {
    create("fr_FR");
    surfaceReady();
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{call(HostClass::Activity, "call_multilang(19)")});
    EXPECT_EQ(LanguageID, 19);
    EXPECT_EQ(screenClass.GlobalSizeX, 1080.0f);
    EXPECT_EQ(screenClass.GlobalSizeY, 1920.0f);

    tide::Director& director = *tide::Director::getInstance();
    deliver("ScaleMyView", "89");  // no frame yet, so no scene runs
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{call(HostClass::Bridge, "taskbarRemoveCallback()")});
    frames(1.0 / 60.0);
    ASSERT_NE(director.getRunningScene(), nullptr);
    deliver("ScaleMyView", "89");
    EXPECT_FLOAT_EQ(director.getRunningScene()->getScaleY(), 0.9f);

    activity("onPause", "()V");
    EXPECT_TRUE(director.isPaused());
    activity("onResume", "()V");
    frames(1.0 / 60.0);
    EXPECT_FALSE(director.isPaused());

    // The activity made again while the process lived: a new driver, a new GL thread's
    // context, a second start, and the same game goes on on it.
    tide::Scene* running = director.getRunningScene();
    surface.reset();
    surface = std::make_unique<EglSurface>(kWidth, kHeight);
    ASSERT_TRUE(surface->isCurrent());
    tide::LogCapture log;
    create("fr_FR");
    surfaceReady();
    frames(1.0 / 60.0);
    EXPECT_TRUE(log.has(tide::LogLevel::Info, {"nativeStart", "runs already"})) << log.all();
    EXPECT_EQ(director.getRunningScene(), running);
    EXPECT_GT(spread(surface->readFrame()), 10.0);
}

TEST_F(AndroidPlay, CallsBeforeTheStartAfterAFailedOneOrWithImpossibleValuesAreRefused) {
    const jvalue nan{.f = std::nanf("")};
    struct Case {
        const char* name;
        const char* signature;
        std::vector<jvalue> arguments;
        const char* entry;  // the native the log line names
        const char* why;    // and what it says of the call
    };
    auto refused = [this](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            tide::LogCapture log;
            native(c.name, c.signature, c.arguments);
            EXPECT_TRUE(log.has(tide::LogLevel::Error, {c.entry, c.why})) << c.name << ": " << log.all();
        }
    };
    const char* const start = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V";
    JavaFrame frame(env);
    jvalue locale{.l = host::toJavaString(env, "en")}, files{.l = host::toJavaString(env, filesDir)},
        assets{.l = host::toJavaString(env, SHELLORA_ASSET_DIR)}, relative{.l = host::toJavaString(env, "files")};
    refused({
        {"nativeRender", "(F)V", {jvalue{.f = 0.016f}}, "nativeRender", "has not started"},
        {"nativeTouch", "(IIFF)V", {intValue(0), intValue(0), jvalue{.f = 1.0f}, jvalue{.f = 1.0f}},
         "nativeTouch", "has not started"},
        {"nativeSurfaceCreated", "()V", {}, "nativeSurfaceCreated", "has not started"},
        {"nativeStart", start, {locale, files, assets, intValue(0), intValue(kHeight)}, "nativeStart", "0 x 1920"},
        {"nativeOnPause", "()V", {}, "nativeOnPause", "did not start"},
        {"nativeStart", start, {locale, relative, assets, intValue(kWidth), intValue(kHeight)}, "nativeStart", "\"files\""},
    });
    native("nativeStart", start, {locale, files, assets, intValue(kWidth), intValue(kHeight)});
    refused({
        {"nativeRender", "(F)V", {nan}, "nativeRender", "refused"},
        {"nativeRender", "(F)V", {jvalue{.f = -1.0f}}, "nativeRender", "refused"},
        {"nativeSurfaceChanged", "(II)V", {intValue(-1), intValue(5)}, "nativeSurfaceChanged", "-1 x 5"},
        {"nativeTouch", "(IIFF)V", {intValue(7), intValue(0), jvalue{.f = 1.0f}, jvalue{.f = 1.0f}},
         "nativeTouch", "unknown action 7"},
        {"nativeTouch", "(IIFF)V", {intValue(0), intValue(-2), jvalue{.f = 1.0f}, jvalue{.f = 1.0f}},
         "nativeTouch", "pointer -2"},
        {"nativeKeyUp", "(I)V", {intValue(-3)}, "nativeKeyUp", "-3"},
    });
    // Once the game runs, a callback of the host from another thread is refused too.
    {
        tide::LogCapture log;
        isAppBackground = true;
        JavaVM* vm = nullptr;
        ASSERT_EQ(env->GetJavaVM(&vm), JNI_OK);
        std::thread([vm] {
            JNIEnv* other = nullptr;
            if (vm->AttachCurrentThread(reinterpret_cast<void**>(&other), nullptr) != JNI_OK) return;
            jclass bridge = other->FindClass(host::classPath(HostClass::Bridge).c_str());
            jmethodID callback = bridge ? other->GetStaticMethodID(bridge, "saveShareCallback", "()V") : nullptr;
            if (callback) other->CallStaticVoidMethod(bridge, callback);
            if (other->ExceptionCheck()) other->ExceptionClear();
            vm->DetachCurrentThread();
        }).join();
        EXPECT_TRUE(isAppBackground) << "the callback ran on another thread";
        EXPECT_TRUE(log.has(tide::LogLevel::Error, {"saveShareCallback", "thread"})) << log.all();
        isAppBackground = false;
    }
    // The game goes on after all of them.
    native("nativeRender", "(F)V", {jvalue{.f = 1.0f / 60.0f}});
    EXPECT_NE(tide::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_GT(spread(surface->readFrame()), 10.0);
}

}  // namespace
}  // namespace host_test

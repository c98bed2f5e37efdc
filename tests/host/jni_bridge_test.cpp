// The Android library inside a real JVM: Java stand-ins for the host's classes load it, get
// the game's calls under the right names, signatures and strings, and make every callback.
#include <gtest/gtest.h>

#include <thread>

#include "GameGlobals.h"
#include "GoogleAnalytics.h"
#include "NativeCallbacks.h"
#include "demoClass.h"
#include "engine/log_capture.h"
#include "java_vm.h"
#include "jni/jni_host_bridge.h"
#include "platform/file_lookup.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "scene/director.h"
#include "scene/scene.h"

// The JVM handles its own SIGSEGVs (null checks, safepoints), and keeps memory to the end
// that LeakSanitizer would report; the library's own leaks are still reported.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }

namespace host_test {
namespace {

using host::HostClass;
using JniBridge = JavaVmTest;

TEST_F(JniBridge, EveryOperationReachesItsHostMethodWithItsArguments) {
    struct Case {
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*operation)();
        HostClass role;
        const char* expected;
    };
    const Case cases[] = {
        {[] { demoClass::My_LanguageCodeIs(29); }, HostClass::Activity, "call_multilang(29)"},
        {[] { demoClass::Open_Share_Sheet(); }, HostClass::Bridge, "SaveImageAndroidJNI(Image_Save.png)"},
        {[] { demoClass::ShowFullScreenAd(); }, HostClass::EngineActivity, "showInterstitialAd()"},
        {[] { demoClass::setMultiTouchOn(false); }, HostClass::SurfaceView, "multitouchoff()"},
        {[] { demoClass::setMultiTouchOn(true); }, HostClass::SurfaceView, "multitouchon()"},
        {[] { demoClass::getInstance(); }, HostClass::Activity, "getInstance()"},
        {[] { GoogleAnalytics::setTrackUncaughtExceptions(true); }, HostClass::Analytics,
         "setTrackUncaughtExceptions(true)"},
        {[] { GoogleAnalytics::setDispatchInterval(-30); }, HostClass::Analytics, "setDispatchInterval(-30)"},
        {[] { GoogleAnalytics::setTrackerWithTrackingId("UA-12-3"); }, HostClass::Analytics,
         "setTrackerWithTrackingId(UA-12-3)"},
        {[] { GoogleAnalytics::setCustomDimension(4, "Sirène"); }, HostClass::Analytics,
         "setCustomDimension(4, Sirène)"},
        {[] { GoogleAnalytics::sendScreen("Main_screen"); }, HostClass::Analytics, "sendScreen(Main_screen)"},
        {[] { GoogleAnalytics::sendEvent("level", "start", "spa", 2); }, HostClass::Analytics,
         "sendEvent(level, start, spa, 2)"},
    };
    for (const Case& c : cases) {
        tide::LogCapture log;
        c.operation();
        // Taking the calls also empties the record, so each case starts from nothing. Comparing
        // with a one-element list fails on an extra call as well as on a missing or wrong one.
        EXPECT_EQ(takeHostCalls(), std::vector<std::string>{call(c.role, c.expected)});
        EXPECT_FALSE(log.any(tide::LogLevel::Warning) || log.any(tide::LogLevel::Error)) << c.expected << log.all();
    }
}

TEST_F(JniBridge, EveryCallbackRunsItsEffect) {
    deliver("getMountFilePath", "/mnt/obb");
    // The callback appends "/QYX" to the mount path it is given, and the result is the only search
    // path left.
    EXPECT_EQ(tide::files().searchPaths(), std::vector<std::string>{"/mnt/obb/QYX"});
    EXPECT_TRUE(tide::settings().getBool("isObbLoaded"));

    std::string key = deliver("getKeyValue");
    EXPECT_EQ(key, NativeCallbacks::getKeyValue());
    // deliver answers "" when Java throws, so the length check also rules out a call that failed.
    EXPECT_EQ(key.size(), 3u);

    deliver("isAdColonyAdAvailable");
    EXPECT_TRUE(tide::settings().getBool("isAdColonyAdAvailable"));
    // Must come after the callback above, which sets the flag to true; otherwise a false here
    // would not show that this callback cleared it.
    deliver("AdColonyVideoShown");
    EXPECT_FALSE(tide::settings().getBool("isAdColonyAdAvailable"));

    for (const char* name : {"saveShareCallback", "chartBoostClosed", "chartBoostFailed", "interstialAdClosed"}) {
        // Set again on every pass, so the false seen afterwards is the work of this callback and
        // not of the one before it.
        isAppBackground = true;
        deliver(name);
        EXPECT_FALSE(isAppBackground) << name;
    }
    // Nothing has been taken since SetUp, so this covers the calls caused by every callback in the
    // test, not just those of the loop.
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{call(HostClass::EngineActivity, "showInterstitialAd()")})
        << "only chartBoostFailed falls back on the interstitial";
}

TEST_F(JniBridge, NullStringFromTheHostCountsAsEmpty) {
    std::vector<std::string> before = tide::files().searchPaths();
    tide::LogCapture log;
    // A null argument makes deliver pass a Java null instead of an empty Java string. The callback
    // then logs an error and leaves the search paths as they were.
    deliver("getMountFilePath", nullptr);
    EXPECT_EQ(tide::files().searchPaths(), before);
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"getMountFilePath"})) << log.all();
}

TEST_F(JniBridge, MissingClassOrMethodIsSkippedWithoutAnExceptionLeftBehind) {
    JavaVM* vm = nullptr;
    ASSERT_EQ(env->GetJavaVM(&vm), JNI_OK);
    // A second bridge on the same JVM, with its own mapping from role to class. Activity leads to
    // a class that exists but lacks the method, Analytics to a class that doesn't exist, and the
    // other roles keep their usual class.
    host::JniHostBridge elsewhere(vm, [](HostClass role) {
        switch (role) {
            case HostClass::Activity: return host::classPath(HostClass::SurfaceView);  // has no call_multilang
            case HostClass::Analytics: return std::string("com/shellora/missing/Analytics");
            default: return host::classPath(role);
        }
    });
    // Remembers the bridge in use so that it can be put back below. `elsewhere` is a local, so it
    // must not stay installed once the test returns. The checks in between are EXPECTs, which
    // don't leave the function on failure, so the restore is still reached.
    host::HostBridge& library = host::hostBridge();
    host::installHostBridge(&elsewhere);
    tide::LogCapture log;
    demoClass::My_LanguageCodeIs(13);
    EXPECT_FALSE(env->ExceptionCheck());
    GoogleAnalytics::sendScreen("Main_screen");
    EXPECT_FALSE(env->ExceptionCheck());
    // JNI finds a method by name and signature together, so the class being right doesn't help:
    // the lookup fails and the result is NotFound, not Threw.
    EXPECT_EQ(host::hostBridge().callStatic(HostClass::VideoActivity, "showAdColonyVideoAd", host::kTakesString,
                                            {std::string("wrong signature")}),
              host::CallResult::NotFound);
    demoClass::setMultiTouchOn(true);  // still reaches the host after the failures
    host::installHostBridge(&library);

    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{call(HostClass::SurfaceView, "multitouchon()")});
    EXPECT_TRUE(log.has(tide::LogLevel::Warning, {"call_multilang"})) << log.all();
    EXPECT_TRUE(log.has(tide::LogLevel::Warning, {"com/shellora/missing/Analytics"})) << log.all();
    // The missing class shows up twice in the log: as a warning that names the class path, and as
    // this error that names the analytics call.
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"Failed to find static method of sendScreen"})) << log.all();
    EXPECT_TRUE(log.has(tide::LogLevel::Warning, {"showAdColonyVideoAd"})) << log.all();
}

TEST_F(JniBridge, ExceptionThrownByTheHostIsClearedAndTheCallReportedAsThrown) {
    tide::LogCapture log;
    EXPECT_EQ(host::hostBridge().callStatic(HostClass::Bridge, "SaveImageAndroidJNI", host::kTakesString,
                                            {std::string("throw.png")}),
              host::CallResult::Threw);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"SaveImageAndroidJNI", "threw"})) << log.all();
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{call(HostClass::Bridge, "SaveImageAndroidJNI(throw.png)")});

    // Analytics found the method and says it threw, not that it was missing.
    GoogleAnalytics::sendScreen("throw");
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"Static method sendScreen threw"})) << log.all();
    EXPECT_EQ(log.all().find("Failed to find"), std::string::npos) << log.all();
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{call(HostClass::Analytics, "sendScreen(throw)")});
}

TEST_F(JniBridge, CallFromAThreadJavaDoesNotKnowIsSkipped) {
    tide::LogCapture log;
    // A JNIEnv belongs to one thread, and a new std::thread isn't attached to the JVM, so the
    // bridge has none to use there. Joining at once makes sure the call is over before the record
    // and the log are read.
    std::thread([] { demoClass::setMultiTouchOn(true); }).join();
    EXPECT_TRUE(takeHostCalls().empty());
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"multitouchon", "thread"})) << log.all();
}

TEST_F(JniBridge, TextCrossesToJavaAndBackAsUnicode) {
    JavaFrame frame(env);
    jclass calls = javaClass("shellora/hosttest/HostCalls");
    jmethodID codePoints = env->GetStaticMethodID(calls, "codePoints", "(Ljava/lang/String;)Ljava/lang/String;");
    // Sends the text to Java and gets back its code points in hex, separated by spaces. This shows
    // what Java really received, which a plain round trip could hide if both conversions had the
    // same mistake.
    auto pointsOf = [&](const std::string& text) {
        jvalue argument{};
        argument.l = host::toJavaString(env, text);
        auto points = static_cast<jstring>(env->CallStaticObjectMethodA(calls, codePoints, &argument));
        return describedException() ? "" : host::fromJavaString(env, points);
    };
    // The two UTF-8 bytes of "è" become the single code point e8, and the four bytes of the
    // mermaid become 1f9dc, which Java holds as a surrogate pair.
    EXPECT_EQ(pointsOf("Sirène 🧜"), "53 69 72 e8 6e 65 20 1f9dc");
    // The explicit length keeps the zero byte inside the string; built from the literal alone, it
    // would end after "a".
    EXPECT_EQ(pointsOf(std::string("a\0b", 3)), "61 0 62");
    // The byte ff can't occur in UTF-8. It alone is replaced by U+FFFD, and the "!" after it
    // survives.
    EXPECT_EQ(pointsOf("bad \xff!"), "62 61 64 20 fffd 21");
    EXPECT_EQ(pointsOf(""), "");

    jmethodID awkward = env->GetStaticMethodID(calls, "awkwardText", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(calls, awkward));
    ASSERT_FALSE(describedException());
    std::string back = host::fromJavaString(env, text);
    // The length is given because of the embedded zero: 7 bytes for "Sirène", 1 for the space, 4
    // for the mermaid, 1 for the zero, 1 for "!" and 3 for U+FFFD make 17.
    EXPECT_EQ(back, std::string("Sirène 🧜\0!\xEF\xBF\xBD", 17)) << "a lone surrogate comes back as U+FFFD";
}

}  // namespace
}  // namespace host_test

/*
 * Checks what the game's static calls hand to the host side. The fixture's host writes each call
 * down as text, in the form Class.method, signature, then the arguments in brackets, and the tests
 * compare that text. Naming a method in host.missing or host.throwing makes its call fail, and the
 * captured log then shows how the failure is reported. The last test goes to the bridge directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GoogleAnalytics.h"
#include "app_core_fixture.h"
#include "demoClass.h"

namespace game_test {
namespace {

using HostCalls = AppCoreTest;

TEST_F(HostCalls, EachOperationCallsItsHostMethodWithItsSignatureAndArguments) {
    const std::string activity = host::classPath(host::HostClass::Activity);
    struct Case {
        std::function<void()> call;
        std::string expected;
    };
    // The signature is part of the expected text because it fixes how a value travels: language
    // code 19 goes as a Java string, while the dispatch interval 30 goes as an int, I.
    const Case cases[] = {
        {[] { demoClass::My_LanguageCodeIs(19); }, "Activity.call_multilang(Ljava/lang/String;)V [19]"},
        {[] { demoClass::My_LanguageCodeIs(2); }, "Activity.call_multilang(Ljava/lang/String;)V [2]"},
        {[] { demoClass::Open_Share_Sheet(); }, "Bridge.SaveImageAndroidJNI(Ljava/lang/String;)V [Image_Save.png]"},
        {[] { demoClass::ShowFullScreenAd(); }, "EngineActivity.showInterstitialAd()V []"},
        {[] { demoClass::setMultiTouchOn(false); }, "SurfaceView.multitouchoff()V []"},
        {[] { demoClass::setMultiTouchOn(true); }, "SurfaceView.multitouchon()V []"},
        {[] { demoClass::getInstance(); }, "Activity.getInstance()L" + activity + "; []"},
        {[] { GoogleAnalytics::setTrackUncaughtExceptions(true); }, "Analytics.setTrackUncaughtExceptions(Z)V [true]"},
        {[] { GoogleAnalytics::setDispatchInterval(30); }, "Analytics.setDispatchInterval(I)V [30]"},
        {[] { GoogleAnalytics::setTrackerWithTrackingId("UA-1"); },
         "Analytics.setTrackerWithTrackingId(Ljava/lang/String;)V [UA-1]"},
        {[] { GoogleAnalytics::setCustomDimension(3, "spa"); },
         "Analytics.setCustomDimension(ILjava/lang/String;)V [3, spa]"},
        {[] { GoogleAnalytics::sendScreen("Main"); }, "Analytics.sendScreen(Ljava/lang/String;)V [Main]"},
        {[] { GoogleAnalytics::sendEvent("level", "start", "spa", 2); },
         "Analytics.sendEvent(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V [level, start, spa, 2]"},
    };
    // The record is emptied before each case and compared as a whole list, so a second, unwanted
    // call fails the case as surely as a wrong one.
    for (const Case& c : cases) {
        host.calls.clear();
        c.call();
        EXPECT_EQ(host.calls, std::vector<std::string>{c.expected});
    }
}

TEST_F(HostCalls, SmallAdvertisementStateIsStoredNotSent) {
    demoClass::Small_Ad_Succesfully_Loaded(true);
    EXPECT_TRUE(host.calls.empty());
    // The journal is compared in order: the value is set first and flushed right after, so it does
    // not wait for a later save.
    EXPECT_EQ(journal, (Journal{"set isSmallAdLoaded = true", "flush"}));
}

TEST_F(HostCalls, MissingHostMethodDoesNothingAndAnalyticsSaysWhich) {
    host.missing = {"call_multilang", "sendScreen"};
    tide::LogCapture log;
    demoClass::My_LanguageCodeIs(13);
    GoogleAnalytics::sendScreen("Main");
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"Failed to find static method of sendScreen"})) << log.all();
    EXPECT_EQ(log.all().find("call_multilang"), std::string::npos) << "a missing host method is no error of the game";
}

// Found and called, the method threw: the log says so, and not that it was missing.
TEST_F(HostCalls, AnalyticsMethodThatThrowsIsLoggedAsThrowingNotAsMissing) {
    host.throwing = {"sendEvent"};
    tide::LogCapture log;
    GoogleAnalytics::sendEvent("level", "start", "spa", 2);
    // A method that throws still counts as called, unlike a missing one, which leaves the record
    // empty.
    EXPECT_EQ(host.calls.size(), 1u);
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"sendEvent", "threw"})) << log.all();
    EXPECT_EQ(log.all().find("Failed to find"), std::string::npos) << log.all();
}

TEST_F(HostCalls, ArgumentsThatDoNotFitTheSignatureAreNotSent) {
    struct Case {
        const char* signature;
        std::vector<host::HostArgument> arguments;
    };
    // In turn: an argument too few, an int for a string, a bool for an int (no conversion is
    // made), and one argument too many. Further down, a class name lacks the semicolon that must
    // end it, and the last signature has no return type.
    const Case cases[] = {
        {"(Ljava/lang/String;)V", {}},
        {"(Ljava/lang/String;)V", {7}},
        {"(I)V", {true}},
        {"()V", {std::string("extra")}},
        {"(J)V", {7}},         // a long: not a type the bridge passes
        {"Ljava/lang/String;", {}},  // no parameter list
        {"(Ljava/lang/String)V", {std::string("x")}},
        {"()", {}},
    };
    for (const Case& c : cases) {
        tide::LogCapture log;
        // Besides refusing the call, the bridge has to name the method in an error, so that a
        // mismatch can be traced to its caller.
        EXPECT_EQ(host::hostBridge().callStatic(host::HostClass::Bridge, "anything", c.signature, c.arguments),
                  host::CallResult::NotMade)
            << c.signature;
        EXPECT_TRUE(log.has(tide::LogLevel::Error, {"anything"})) << c.signature << "\n" << log.all();
    }
    EXPECT_TRUE(host.calls.empty());
}

}  // namespace
}  // namespace game_test

/*
 * Calls the game's native callbacks by name and checks what each call leaves behind: scene scale,
 * globals, stored settings, search paths, messages, log lines and calls to the host. A test either
 * delivers a callback before the game is launched or first goes through `runningScene`, which
 * launches it and empties the journal and the host's call list. Most checks compare the whole
 * journal, so an extra read, write or flush fails them just as a missing one does. The view scale
 * tests depend on order, because a delivery is judged against the scale the scenes already have.
 */
#include <gtest/gtest.h>

#include "IrisTransition.h"
#include "Main_screen.h"
#include "NativeCallbacks.h"
#include "app_core_fixture.h"
#include "scene/scene.h"
#include "scene/sprite.h"
#include "scene/transition_scene.h"

namespace game_test {
namespace {

class NativeCallbacksTest : public AppCoreTest {
protected:
    // Delivers a callback by name, the way the hosts do.
    void deliver(const std::string& name, const std::string& argument = "") {
        // The table is searched by name and the first match is called. A name that is not in it
        // fails the test without stopping it, so a renamed callback shows up here and not as a
        // silent pass.
        for (const NativeCallbacks::Named& callback : NativeCallbacks::byName()) {
            if (name == callback.name) return callback.deliver(argument);
        }
        ADD_FAILURE() << "no callback named " << name;
    }

    // Launches the game and steps one frame so that a scene is really running, then forgets what
    // the launch wrote. Whatever the journal holds afterwards comes from the callback under test,
    // so check anything recorded earlier before calling this.
    tide::Scene* runningScene() {
        launch();
        director.stepFrames(1);
        journal.clear();
        host.calls.clear();
        return director.getRunningScene();
    }

    // The scene is drawn `scale` of the window's height high, from the window's top down.
    static void expectShrunkFromTheTop(const tide::Scene* scene, float scale) {
        EXPECT_FLOAT_EQ(scene->getScaleY(), scale);
        // The scene is 1024 points high. At scale 0.9 its top stays at 1024 and its bottom rises
        // to 1024 * 0.1 = 102.4, which leaves the free strip at the bottom.
        EXPECT_NEAR(scene->convertToWorldSpace({0, 1024}).y, 1024.0f, 1e-3) << "the top edge stays";
        EXPECT_NEAR(scene->convertToWorldSpace({0, 0}).y, 1024.0f * (1.0f - scale), 1e-3);
    }
};

TEST_F(NativeCallbacksTest, ViewScaleShrinksTheRunningSceneTowardsItsTopOnce) {
    tide::Scene* scene = runningScene();
    // The percentage applied is one more than the number passed: "89" gives 90, hence a scale of
    // 0.9.
    deliver("ScaleMyView", "89");
    EXPECT_EQ(ScalePixels, 90.0f);
    EXPECT_TRUE(IsScaleWithAnimation);
    EXPECT_EQ(scene->getAnchorPoint(), tide::Vec2(0.5f, 1.0f));
    // The height is already at its target before a frame has passed, although the scale action is
    // still running.
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.9f);
    EXPECT_EQ(journal, (Journal{"get Ad_Gravity_Bottom", "set Scale_Ratio = 0.9", "flush"}));
    EXPECT_FLOAT_EQ(settings.getFloat("Scale_Ratio"), 0.9f);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u);

    // At 60 frames a second, 31 frames are just over the action's 0.5 s, so it has ended by then.
    director.stepFrames(31);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u) << "the scale takes 0.5 s";
    EXPECT_FLOAT_EQ(scene->getScaleX(), 1.0f);
    expectShrunkFromTheTop(scene, 0.9f);

    journal.clear();
    deliver("ScaleMyView", "89");
    EXPECT_EQ(journal, Journal{"get Ad_Gravity_Bottom"}) << "the same scale again changes nothing";
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(host.calls.empty());
}

// With no scene to scale, the number is still kept in `ScalePixels`, but `Scale_Ratio` is not
// written. The second "74" must take effect although `ScalePixels` is already 75, so a repeated
// number alone is no ground for skipping the work.
TEST_F(NativeCallbacksTest, ViewScaleBeforeAnySceneRunsIsKeptAndTheTaskBarRemoved) {
    deliver("ScaleMyView", "74");
    EXPECT_EQ(ScalePixels, 75.0f);
    EXPECT_EQ(journal, Journal{"host Bridge.taskbarRemoveCallback()V []"}) << "nothing stored";

    tide::Scene* scene = runningScene();
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f) << "not applied until asked again";
    deliver("ScaleMyView", "74");
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.75f);
}

// A scale that would leave the game less than half the screen ("0" squashed it to 1 %) is
// refused like text that is no number; spaces around a number are no reason to refuse it.
TEST_F(NativeCallbacksTest, ViewScaleThatIsNoPercentageOfHalfTheScreenOrMoreIsLoggedAndIgnored) {
    // The accepted numbers run from 49 to 99, that is 50 % to 100 % after the one is added: "48"
    // would give 49 % and "100" would give 101 %. "1e2" is refused too, and "99999999999" does not
    // fit 32 bits. The literal "4\0" "2" is split so that the 2 is not read as part of the octal
    // escape, and the length 3 keeps the zero byte inside the string.
    tide::Scene* scene = runningScene();
    // What is not printable in the text is logged escaped, all of it.
    const std::pair<std::string, const char*> texts[] = {
        {"", "\"\""},           {" ", "\" \""},
        {"abc", "\"abc\""},     {"89abc", "\"89abc\""},
        {"8 9", "\"8 9\""},     {"-1", "\"-1\""},
        {"0", "\"0\""},         {"48", "\"48\""},
        {"100", "\"100\""},     {"1e2", "\"1e2\""},
        {"99999999999", "\"99999999999\""},
        {std::string("4\0" "2", 3), "\"4\\x002\""}, {"8\n9\x1b[2J", "\"8\\x0a9\\x1b[2J\""},
        {"\xff\xfe", "\"\\xff\\xfe\""},
    };
    for (const auto& [text, logged] : texts) {
        // A fresh capture for each text, so that an error logged for an earlier one cannot satisfy
        // the check.
        tide::LogCapture log;
        deliver("ScaleMyView", text);
        EXPECT_EQ(ScalePixels, 100.0f) << logged;
        EXPECT_FALSE(IsScaleWithAnimation) << logged;
        EXPECT_TRUE(log.has(tide::LogLevel::Error, {"ScaleMyView", logged})) << log.all();
    }
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f);
    EXPECT_TRUE(journal.empty());

    // These run on one scene, one after another, and each scale differs from the one before it, so
    // none can pass on a value left over. The last, "99", brings the scene back to full height.
    for (auto [text, scale] : {std::pair{"49", 0.5f}, {" 89\n", 0.9f}, {"\t74 ", 0.75f}, {"99", 1.0f}}) {
        deliver("ScaleMyView", text);
        EXPECT_FLOAT_EQ(scene->getScaleY(), scale) << '"' << text << '"';
    }
}

// The host's banner stays under the game whatever screen comes next: each new scene, through
// the iris or not, takes the scale last applied, and a scale asked for during a change of
// scene reaches both scenes, not the ring that closes over them.
TEST_F(NativeCallbacksTest, ViewScaleHoldsForEverySceneThatFollows) {
    runningScene();
    deliver("ScaleMyView", "89");
    changeScene(Main_screen::scene(), 0.5f);
    director.stepFrames(1);
    // One frame into the change the running scene is the transition itself, and the two real
    // scenes are reached through it. The incoming one must have its scale already, or it would
    // jump when the iris closes.
    auto* iris = dynamic_cast<tide::TransitionScene*>(director.getRunningScene());
    ASSERT_NE(iris, nullptr);
    tide::Scene* incoming = iris->getIncomingScene();
    EXPECT_FLOAT_EQ(incoming->getScaleY(), 0.9f);
    EXPECT_FLOAT_EQ(iris->getScaleY(), 1.0f);

    journal.clear();
    deliver("ScaleMyView", "74");
    for (tide::Scene* scene : {incoming, iris->getOutgoingScene()}) EXPECT_FLOAT_EQ(scene->getScaleY(), 0.75f);
    EXPECT_FLOAT_EQ(iris->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(settings.getFloat("Scale_Ratio"), 0.75f);
    // 40 frames are about 0.67 s, longer than the 0.5 s change, so the incoming scene has taken
    // over.
    director.stepFrames(40);
    ASSERT_EQ(director.getRunningScene(), incoming);
    EXPECT_FLOAT_EQ(incoming->getScaleY(), 0.75f);

    // Replaced directly on the director, without `changeScene`: the scale must reach the new scene
    // on this way too.
    director.replaceScene(Main_screen::scene());
    director.stepFrames(1);
    expectShrunkFromTheTop(director.getRunningScene(), 0.75f);
    journal.clear();
    deliver("ScaleMyView", "74");
    EXPECT_EQ(journal, Journal{"get Ad_Gravity_Bottom"}) << "the same scale again changes nothing";
}

TEST_F(NativeCallbacksTest, MountPathBecomesTheOnlyPlaceAssetsAreFound) {
    // One image in the app's own folder, one in the `QYX` folder under the mount path and one
    // beside that folder. Only the second may be found afterwards, which shows that `QYX` is
    // appended and that the old search path is replaced, not added to.
    addAsset("InTheApp.png", "IMAGE 4 4");
    gameFiles.addFile("/mnt/obb/QYX/InTheExpansion.png", "IMAGE 8 6");
    gameFiles.addFile("/mnt/obb/BesideIt.png", "IMAGE 2 2");
    tide::LogCapture log;
    deliver("getMountFilePath", "/mnt/obb");

    EXPECT_EQ(gameFiles.searchPaths(), std::vector<std::string>{"/mnt/obb/QYX"});
    EXPECT_EQ(gameFiles.fullPathForFilename("InTheExpansion.png"), "/mnt/obb/QYX/InTheExpansion.png");
    EXPECT_EQ(gameFiles.fullPathForFilename("InTheApp.png"), "");
    EXPECT_EQ(gameFiles.fullPathForFilename("BesideIt.png"), "");
    EXPECT_EQ(tide::Sprite::create("InTheExpansion.png")->getContentSize(), tide::Size(8, 6));
    // An image that cannot be found still gives a sprite, of size zero, and not null.
    EXPECT_EQ(tide::Sprite::create("InTheApp.png")->getContentSize(), tide::Size(0, 0));
    EXPECT_EQ(journal, (Journal{"set isObbLoaded = true", "flush"}));
    EXPECT_TRUE(log.has(tide::LogLevel::Info, {"getMountFilePath : /mnt/obb"})) << log.all();
}

TEST_F(NativeCallbacksTest, EmptyMountPathIsLoggedAndTheAssetFoldersStay) {
    tide::LogCapture log;
    deliver("getMountFilePath", "");
    EXPECT_EQ(gameFiles.searchPaths(), std::vector<std::string>{"/assets"});
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.has(tide::LogLevel::Error, {"getMountFilePath"})) << log.all();
}

TEST_F(NativeCallbacksTest, KeyValueIsTheSameThreeDigitsOnEveryCall) {
    // The key is fetched before the log capture starts, so the search below covers only what the
    // delivered callback logs.
    std::string key = NativeCallbacks::getKeyValue();
    ASSERT_EQ(key.size(), 3u);
    EXPECT_EQ(key.find_first_not_of("0123456789"), std::string::npos) << key;
    EXPECT_EQ(NativeCallbacks::getKeyValue(), key);

    tide::LogCapture log;
    deliver("getKeyValue");
    EXPECT_EQ(log.all().find(key), std::string::npos) << "the key reached the log: " << log.all();
}

TEST_F(NativeCallbacksTest, VideoAdvertisementNewsIsShownAndStored) {
    // The flag is flushed as soon as it is set, and the second callback turns it off again once
    // the video has been shown.
    deliver("isAdColonyAdAvailable");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"AdColony ad Available: AdColony ad Available"});
    EXPECT_EQ(journal, (Journal{"set isAdColonyAdAvailable = true", "flush"}));

    journal.clear();
    deliver("AdColonyVideoShown");
    EXPECT_EQ(messages.shown.back(), "AdColony Video Compelte: AdColony Video Compelte");
    EXPECT_EQ(journal, (Journal{"set isAdColonyAdAvailable = false", "flush"}));
}

// Whatever text a host passes, to any callback, before the first scene or while one runs: the
// game takes it calmly (under the sanitizers, with no bad access), keeps its scene and its view
// scale, and plays on. The mount path is left out here: any path it is given is, by design,
// where the assets are looked for from then on.
TEST_F(NativeCallbacksTest, EveryCallbackTakesOddTextsBeforeAndAfterASceneRuns) {
    // About a million characters each. The bytes cycle from 0x80 to 0xff, so none of them is
    // ASCII. The short texts include broken UTF-8: a lead byte without its continuation, an
    // encoded surrogate and a code point above U+10FFFF. None of the texts is a number from 49 to
    // 99, which is why the scale must stay at 100.
    std::string hugeNumber(1 << 20, '9');
    std::string hugeBytes(1 << 20, '\0');
    for (std::size_t i = 0; i < hugeBytes.size(); ++i) hugeBytes[i] = static_cast<char>(0x80 + i % 0x80);
    const std::string texts[] = {"",  "abc", "%s%n%s%n", std::string("4\0" "2", 3), "\xff\xfe\xfd", "\xc3\x28", "\xed\xa0\x80",
                                 "\xf4\x90\x80\x80", "+5", "3.5e1000", hugeNumber, hugeBytes};
    auto deliverEach = [&] {
        for (const NativeCallbacks::Named& callback : NativeCallbacks::byName()) {
            if (std::string(callback.name) == "getMountFilePath") continue;
            for (const std::string& text : texts) callback.deliver(text);
        }
    };

    // This round has to come before `runningScene`, which launches the game.
    deliverEach();
    EXPECT_EQ(ScalePixels, 100.0f);
    tide::Scene* scene = runningScene();
    deliverEach();
    // A second of frames gives anything a callback started time to show itself, such as a change
    // of scene.
    director.stepFrames(60);
    EXPECT_EQ(director.getRunningScene(), scene);
    EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f);
    EXPECT_EQ(gameFiles.searchPaths(), std::vector<std::string>{"/assets"});
}

TEST_F(NativeCallbacksTest, HostHandsTheScreenBackAfterSharingOrAnAdvertisement) {
    struct Case {
        const char* callback;
        const char* says;
        std::vector<std::string> hostCalls;
    };
    const Case cases[] = {
        {"saveShareCallback", "Sharing Done", {}},
        {"chartBoostClosed", "Chartboost Ad Is Closed From democlass", {}},
        {"chartBoostFailed", "Chartboost Ad Is Failed From democlass", {"EngineActivity.showInterstitialAd()V []"}},
        {"interstialAdClosed", "Admob Interstial Ad Closed From democlass", {}},
    };
    for (const Case& c : cases) {
        // Set again for every case, so that the false checked below is the work of this callback
        // and not of the one before. The host calls are compared as a whole list: an empty one
        // means the host was asked for nothing, and only the failed advertisement asks for
        // another.
        isAppBackground = true;
        host.calls.clear();
        tide::LogCapture log;
        deliver(c.callback);
        EXPECT_FALSE(isAppBackground) << c.callback;
        EXPECT_EQ(host.calls, c.hostCalls) << c.callback;
        EXPECT_TRUE(log.has(tide::LogLevel::Info, {c.says})) << c.callback << "\n" << log.all();
    }
}

}  // namespace
}  // namespace game_test

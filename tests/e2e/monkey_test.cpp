// The monkey's parts: the screen it looks at, the stream it plays and the report it makes.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/engine_fixture.h"
#include "monkey.h"
#include "monkey_progress.h"
#include "scene/menu.h"
#include "scene/menu_item.h"
#include "scene/sprite.h"
#include "scene/transition_scene.h"
#include "texture_names.h"

namespace player {

// A panel as the game makes them: a layer class of its own.
class TestPanel : public tide::Layer {};

namespace {

// The one screen size for the looks, the monkey and the bounds check in RecordingTarget::touch.
// These have to agree: a monkey given a larger screen than the recorder checks against would fail
// on touches that are right for it.
const tide::Size kScreen{768.0f, 1024.0f};

// Runs on the engine fixture and fills `names` as textures load, so that lookAtScreen can give a
// sprite's target the name of its image file.
class ScreenLook : public tide::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before a test makes its first sprite: a texture loaded earlier would not reach
        // `names`.
        director.getTextureCache().setLoadObserver([this](const std::string& name) { names.loaded(name); });
    }

    // Adds a square image before creating the sprite from it, so that the file is there to load.
    // `at` is the middle of the sprite: a width of 100 at (200, 200) covers 150 to 250 on both
    // axes.
    tide::Sprite* sprite(tide::Node* parent, const std::string& image, tide::Vec2 at, int width = 40) {
        addImageFile(image, width, width);
        tide::Sprite* made = tide::Sprite::create(image);
        made->setPosition(at);
        parent->addChild(made);
        return made;
    }

    // Keeps the order of the view, so comparing the names also checks which target is in front.
    std::vector<std::string> targetNames(const ScreenView& view) {
        std::vector<std::string> found;
        for (const TouchTarget& target : view.targets) found.push_back(target.name);
        return found;
    }

    TextureNames names;
};

TEST_F(ScreenLook, TargetsAreWhatShowsFrontMostFirstAndNotTheScenery) {
    tide::Scene* scene = runScene();
    auto* panel = tide::createInitialized<TestPanel>();
    scene->addChild(panel);
    // At 1100 wide it covers the whole 768 by 1024 screen, which makes it scenery and no target.
    sprite(panel, "Background.png", {384, 512}, 1100);
    sprite(panel, "Under.png", {200, 200}, 100);
    sprite(panel, "Over.png", {210, 210});
    sprite(panel, "Hidden.png", {300, 300})->setVisible(false);
    tide::Sprite* hiddenParent = sprite(panel, "HiddenParent.png", {300, 400});
    hiddenParent->setVisible(false);
    // Visible itself, so only the hidden parent can keep it out of the targets.
    sprite(hiddenParent, "InHiddenParent.png", {0, 0});
    sprite(panel, "Clear.png", {300, 500})->setOpacity(0);
    sprite(panel, "Flat.png", {300, 600})->setScale(0.0f);
    sprite(panel, "Parked.png", {100000, 100000});
    // Added after Under.png and Over.png, yet expected last: the z order of -1 outweighs the order
    // of adding.
    sprite(panel, "Behind.png", {500, 500})->setLocalZOrder(-1);
    addImageFile("Button.png", 60, 30);
    addImageFile("Icon.png", 10, 10);
    tide::MenuItemImage* button = tide::MenuItemImage::create("Button.png", "Button.png");
    // The icon lies on the button and is expected to give no target of its own; the button stands
    // for both.
    button->getNormalImage()->addChild(tide::Sprite::create("Icon.png"));
    tide::Menu* menu = tide::Menu::create(button);
    menu->setPosition(600, 100);
    panel->addChild(menu);
    director.stepFrames(1);

    ScreenView view = lookAtScreen(scene, kScreen, names);
    EXPECT_EQ(view.screen, "player::TestPanel");
    EXPECT_EQ(view.layers, std::vector<std::string>{"player::TestPanel"});
    EXPECT_EQ(targetNames(view), (std::vector<std::string>{"Button.png", "Over.png", "Under.png", "Behind.png"}));
    ASSERT_EQ(view.targets.size(), 4u);
    // The 60 by 30 button is centred on the menu's position (600, 100), so it starts at 600 - 30 =
    // 570 and 100 - 15 = 85.
    EXPECT_EQ(view.targets[0].box, tide::Rect(570, 85, 60, 30)) << "in design units";
    // This point is in both Over.png (190 to 230) and Under.png (150 to 250), and the front one
    // wins. (160, 160) is in Under.png alone, and (700, 900) has only the background, so no
    // target.
    EXPECT_EQ(view.targetAt({210, 210})->name, "Over.png");
    EXPECT_EQ(view.targetAt({160, 160})->name, "Under.png");
    EXPECT_EQ(view.targetAt({700, 900}), nullptr);
}

TEST_F(ScreenLook, ATargetLeavingTheScreenIsCutToWhatShows) {
    tide::Scene* scene = runScene();
    // Centred on the corner, it covers -50 to 50 on both axes. Only the quarter from 0 to 50
    // shows, which is the box expected below.
    sprite(scene, "Edge.png", {0, 0}, 100);
    tide::Sprite* unnamed = tide::Sprite::create();
    // Without a texture the sprite has no size of its own, so the rectangle gives it an area to
    // touch.
    unnamed->setTextureRect({0, 0, 20, 20});
    unnamed->setTag(7);
    unnamed->setPosition(400, 400);
    scene->addChild(unnamed);
    director.stepFrames(1);

    ScreenView view = lookAtScreen(scene, kScreen, names);
    ASSERT_EQ(view.targets.size(), 2u);
    EXPECT_EQ(view.targets[0].name, "tide::Sprite tag 7") << "a sprite of no image file";
    EXPECT_EQ(view.targets[1].box, tide::Rect(0, 0, 50, 50));
}

TEST_F(ScreenLook, ATransitionShowsNoTargets) {
    tide::Scene* scene = runScene();
    sprite(scene, "Old.png", {100, 100});
    tide::Scene* next = tide::Scene::create();
    director.replaceScene(tide::TransitionScene::create(1.0f, next));
    // One frame into a transition of a second, so the running scene is still the transition and
    // not `next`.
    director.stepFrames(1);
    EXPECT_TRUE(lookAtScreen(director.getRunningScene(), kScreen, names).targets.empty());
}

// What the monkey does to the game, frame by frame, checked as it goes: one finger at a time,
// none while the app is away, and back from every trip.
class RecordingTarget : public ScriptTarget {
public:
    // Down is right only while the finger is up, and the other steps only while it is down. `down`
    // changes after the check, so each step is judged by the state the one before it left. The
    // edges of the screen count as inside.
    void touch(TouchStep step, tide::Vec2 at) override {
        EXPECT_FALSE(away) << "a touch while the app is in the background";
        EXPECT_EQ(step == TouchStep::Down, !down) << "the finger is " << (down ? "down" : "up");
        EXPECT_TRUE(at.x >= 0 && at.x <= kScreen.width && at.y >= 0 && at.y <= kScreen.height);
        down = step != TouchStep::Up;
        if (step == TouchStep::Down) downs.push_back(at);
        log("touch", at);
    }
    void backKey() override { log("back"); }
    void enterBackground() override {
        EXPECT_FALSE(away);
        away = true;
        log("background");
    }
    void enterForeground() override {
        EXPECT_TRUE(away);
        away = false;
        log("foreground");
    }
    // The step line holds only the length of the argument, which may be arbitrary bytes; the text
    // itself is kept in `hostCalls`.
    void hostCallback(const std::string& name, const std::string& argument) override {
        hostCalls.emplace_back(name, argument);
        log("host " + name + " " + std::to_string(argument.size()));
    }
    void screenshot(const std::string&) override { ADD_FAILURE() << "the monkey takes no screenshots"; }
    void quit() override { ADD_FAILURE() << "the monkey does not quit"; }

    // Each line starts with the frame, so two equal lists of steps also agree in their timing.
    // Steps without a position are written with 0,0.
    void log(const std::string& what, tide::Vec2 at = {}) {
        steps.push_back(std::to_string(frame) + " " + what + " " + std::to_string(at.x) + "," + std::to_string(at.y));
    }

    // Advanced by the loop that plays the monkey, after each playFrame, so the first frame's steps
    // carry 0.
    int frame = 0;
    bool down = false;
    bool away = false;
    std::vector<std::string> steps;
    std::vector<tide::Vec2> downs;
    std::vector<std::pair<std::string, std::string>> hostCalls;
};

const std::vector<std::string> kCallbacks = {"ScaleMyView", "getMountFilePath", "saveShareCallback"};

// A screen of three targets, one partly hiding another.
ScreenView testScreen() {
    ScreenView view;
    view.screen = "TestScreen";
    view.layers = {"TestScreen"};
    // Front most first: Tool.png (400 to 480) lies wholly inside Under.png (380 to 580), so a
    // touch at (440, 440) belongs to the tool. Button.png stands clear of both.
    view.targets = {{"Tool.png", {400, 400, 80, 80}}, {"Button.png", {100, 100, 50, 50}}, {"Under.png", {380, 380, 200, 200}}};
    return view;
}

// Plays the whole run in its constructor; a test then reads the results from `report` and
// `target`.
struct MonkeyRun {
    MonkeyRun(uint64_t seed, long long events)
        : report(events, [] { return HeldFigures{}; }),
          monkey(seed, events, kScreen, testScreen, kCallbacks, report) {
        // The frame limit ends the loop for a monkey that never finishes, so the test goes on to
        // its checks instead of hanging.
        while (!monkey.finished() && target.frame < 10'000'000) {
            monkey.playFrame(target);
            ++target.frame;
        }
    }

    // Declared before `monkey`, which is built with it: members are initialised in the order they
    // are declared.
    MonkeyReport report;
    Monkey monkey;
    RecordingTarget target;
};

TEST(Monkey, TheSameSeedPlaysTheSameEventsAndAShorterRunIsTheirBeginning) {
    // The number of events may not influence what is drawn from the seed, or the run of 100 would
    // part from the run of 400 before its end.
    MonkeyRun full(5, 400), again(5, 400), shorter(5, 100), other(6, 400);
    EXPECT_EQ(full.target.steps, again.target.steps);
    // Has to stop the test when it fails: std::equal below reads as many steps from `full` as
    // `shorter` has.
    ASSERT_LT(shorter.target.steps.size(), full.target.steps.size());
    EXPECT_TRUE(std::equal(shorter.target.steps.begin(), shorter.target.steps.end(), full.target.steps.begin()));
    EXPECT_NE(full.target.steps, other.target.steps);
}

TEST(Monkey, SendsEveryKindOfEventAndEndsWithTheFingerUpAndTheAppBack) {
    MonkeyRun run(11, 3000);
    const MonkeyReport& report = run.report;
    EXPECT_EQ(report.eventsSent(), 3000);
    long long total = 0;
    // The counts must add up to the 3000 events sent, so a new kind of event has to be listed here
    // too.
    for (MonkeyEvent kind : {MonkeyEvent::Tap, MonkeyEvent::Drag, MonkeyEvent::BackKey, MonkeyEvent::Background,
                             MonkeyEvent::Foreground, MonkeyEvent::HostCallback}) {
        EXPECT_GT(report.count(kind), 0) << static_cast<int>(kind);
        total += report.count(kind);
    }
    EXPECT_EQ(total, 3000);
    // Each trip to the background is itself an event and needs its return among the 3000, even
    // when the run ends soon after it.
    EXPECT_EQ(report.count(MonkeyEvent::Background), report.count(MonkeyEvent::Foreground));
    EXPECT_FALSE(run.target.down);
    EXPECT_FALSE(run.target.away);
    // Drags take their time: a run is many more frames than events, but not endless.
    EXPECT_GT(run.target.frame, 3000 * 3);
    EXPECT_LT(run.target.frame, 3000 * 20);
}

TEST(Monkey, HalfTheTapsLandOnATargetAndEveryTargetIsTouched) {
    MonkeyRun run(3, 4000);
    const MonkeyReport& report = run.report;
    double aimed = static_cast<double>(report.aimedCount(MonkeyEvent::Tap)) / report.count(MonkeyEvent::Tap);
    EXPECT_NEAR(aimed, 0.5, 0.05);
    EXPECT_EQ(report.targetsTouched("TestScreen"), (std::set<std::string>{"Button.png", "Tool.png", "Under.png"}));
    EXPECT_EQ(report.targetsShown("TestScreen"), report.targetsTouched("TestScreen"));
    EXPECT_EQ(report.screensReached(), std::set<std::string>{"TestScreen"});

    // A target of about 1 % of the screen gets a share of the touches far above that.
    ScreenView view = testScreen();
    std::size_t onButton = 0;
    // Counts by where the finger went down, whether the monkey aimed there or not. Drags count as
    // well as taps, and a touch on empty screen gives a null `hit`.
    for (tide::Vec2 at : run.target.downs) {
        const TouchTarget* hit = view.targetAt(at);
        onButton += hit && hit->name == "Button.png";
    }
    // By area alone the button would get about 0.3 % of the touches: 50 x 50 = 2,500 of 768 x 1024
    // = 786,432 square units.
    EXPECT_GT(static_cast<double>(onButton) / static_cast<double>(run.target.downs.size()), 0.08);
}

// A screen of eight pages of one tool each, turned by an arrow among a few other targets; the
// back key goes back to the first page. Only a monkey that presses the arrow again and again
// gets to the last page often.
constexpr int kPages = 8;

TEST(Monkey, PressesAgainWhatBroughtNewTargetsAndSoGetsToTheLastPage) {
    const tide::Rect arrow{700, 60, 50, 50};
    struct PagedTarget : RecordingTarget {
        void touch(TouchStep step, tide::Vec2 at) override {
            // The base class still checks and records the touch; the pages are added on top.
            RecordingTarget::touch(step, at);
            // Counts only the step from page 7 to page 8. Further presses there change nothing, so
            // the next arrival needs the back key and seven more presses from page 1.
            if (step == TouchStep::Down && arrowBox.containsPoint(at) && page < kPages) arrivals += ++page == kPages;
        }
        void backKey() override {
            RecordingTarget::backKey();
            page = 1;
        }
        tide::Rect arrowBox;
        int page = 1;
        int arrivals = 0;  // at the last page
    } target;
    target.arrowBox = arrow;
    // Reads `target.page` at each look, so a press on the arrow shows up as a target with a new
    // name. That change is what the monkey can learn from.
    auto look = [&target, arrow] {
        ScreenView view;
        view.screen = "Pages";
        view.targets = {{"Next.png", arrow}, {"Page" + std::to_string(target.page) + ".png", {300, 300, 100, 100}}};
        // Eighteen targets in three rows of six, clear of the arrow and the page's tool: number 7
        // is in column 1 of row 1, at (150, 700). With them the arrow is one target among twenty.
        for (int i = 0; i < 18; ++i) view.targets.push_back({"Other" + std::to_string(i) + ".png", {40.0f + 110 * (i % 6), 600.0f + 100 * static_cast<float>(i / 6), 80, 80}});
        return view;
    };
    MonkeyReport report(2000, [] { return HeldFigures{}; });
    Monkey monkey(9, 2000, kScreen, look, kCallbacks, report);
    // Not a MonkeyRun, since `look` depends on a target that changes its page as it is touched.
    for (; !monkey.finished() && target.frame < 1'000'000; ++target.frame) monkey.playFrame(target);
    // Pressing the arrow no more often than any other target gets there about once in such a run.
    EXPECT_GE(target.arrivals, 5);
    // Getting to the last page is not enough: its tool must have been touched too.
    EXPECT_TRUE(report.targetsTouched("Pages").count("Page" + std::to_string(kPages) + ".png"));
}

TEST(MonkeyProgress, SaysTheEventsTheScreensTheMemoryAndTheTimeLeft) {
    MonkeyRun run(5, 400);
    std::FILE* out = std::tmpfile();
    ASSERT_TRUE(out);
    // Told of 800 events while the run has sent 400, which gives the 50% expected below.
    MonkeyProgress progress(out, 800, 0.0);
    progress.update(run.report);
    std::fflush(out);
    // A stream just written to has to be flushed or repositioned before it is read, and the
    // reading must start at the beginning.
    std::rewind(out);
    char line[512] = {};
    ASSERT_TRUE(std::fgets(line, sizeof line, out));
    std::fclose(out);
    std::string text = line;
    EXPECT_TRUE(text.starts_with("monkey: 400 of 800 events (50%) in 0 s, ")) << text;
    EXPECT_NE(text.find(std::to_string(run.report.screensReached().size()) + " screens and panels reached, "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" MB resident; about 0 s left\n"), std::string::npos) << text;

    struct Case {
        double seconds;
        const char* text;
    } durations[] = {{0.4, "0 s"}, {59.6, "1 min 00 s"}, {125, "2 min 05 s"}, {3725, "1 h 02 min"}, {-3, "0 s"}};
    for (const Case& c : durations) EXPECT_EQ(durationText(c.seconds), c.text) << c.seconds;
}

TEST(Monkey, HostCallbacksGetOddArgumentsButTheAssetFoldersStay) {
    MonkeyRun run(8, 3000);
    std::set<std::string> scaleArguments;
    for (const auto& [name, argument] : run.target.hostCalls) {
        EXPECT_TRUE(std::find(kCallbacks.begin(), kCallbacks.end(), name) != kCallbacks.end()) << name;
        if (name == "getMountFilePath") {
            EXPECT_EQ(argument, "");
        } else if (name == "ScaleMyView") {
            scaleArguments.insert(argument);
        }
    }
    EXPECT_GT(scaleArguments.size(), 10u);
    // An empty text, one that is no number, and bytes that are not valid UTF-8.
    EXPECT_TRUE(scaleArguments.count("") && scaleArguments.count("abc") && scaleArguments.count("\xff\xfe\xfd"));
}

// Two screens looked at in turn, a small one and a large one, holding what `held` says at
// each event of the run.
std::vector<std::string> growthOf(long long events, HeldFigures (*held)(bool large, long long event)) {
    long long event = 0;
    bool large = false;
    // Captures by reference, so the figures are those of the event being played. `large` therefore
    // has to be set before `looked` is called.
    MonkeyReport report(events, [&] { return held(large, event); });
    for (; event < events; ++event) {
        // Every third event is on the large screen, so both screens are seen throughout both
        // halves of the run.
        large = event % 3 == 0;
        ScreenView view;
        view.screen = large ? "Large" : "Small";
        report.looked(view);
        report.sent(MonkeyEvent::Tap, false);
    }
    return report.heldGrowth();
}

HeldFigures screenOf(bool large) {
    HeldFigures held;
    // The figures a screen holds without any leak, and so the "against" numbers in the cases
    // below. Shifting by 20 turns megabytes into bytes.
    held.engine = {.objects = large ? 600u : 50u, .nodes = large ? 500u : 10u, .actions = 2, .callbacks = 3,
                   .listeners = 2, .textures = large ? 90u : 8u, .textureBytes = (large ? 30u : 6u) << 20};
    return held;
}

TEST(MonkeyReport, WhatAScreenHoldsAtTheLeastMayNotGrowFromTheFirstHalfOfTheRunToTheSecond) {
    struct Case {
        const char* shape;
        HeldFigures (*held)(bool large, long long event);
        std::vector<std::string> growth;
    };
    // Each case compares a screen's lowest figures in events 0 to 4999 with its lowest from 5000
    // on. That is why the screen reached late does not count as growth: until event 6000 "Large"
    // holds the small figures, so both halves have the same minimum.
    const Case cases[] = {
        {"the same", [](bool large, long long) { return screenOf(large); }, {}},
        {"more while a screen is played",
         [](bool large, long long e) {
             HeldFigures held = screenOf(large);
             // The actions swing by up to 39 and the loops drop to 0 at every seventh event, but
             // both come back to the same lowest value in each half.
             held.engine.actions += static_cast<std::size_t>(e % 40);
             held.sounds.loops = e % 7 == 0 ? 0 : 2;
             return held;
         },
         {}},
        {"a screen reached late",
         [](bool large, long long e) { return e < 6000 ? screenOf(false) : screenOf(large); }, {}},
        {"a node left behind every 100 events",
         [](bool large, long long e) {
             HeldFigures held = screenOf(large);
             // The second half starts with 5000 / 100 = 50 left behind, so Large holds at least
             // 600 + 50 = 650 objects there, against 600 at event 0.
             held.engine.objects += static_cast<std::size_t>(e / 100);
             held.engine.nodes += static_cast<std::size_t>(e / 100);
             return held;
         },
         {"on Large, 650 objects against 600", "on Large, 550 nodes against 500", "on Small, 100 objects against 50",
          "on Small, 60 nodes against 10"}},
        {"a texture kept by every visit",
         [](bool large, long long e) {
             HeldFigures held = screenOf(large);
             // Each step adds 16 KB. Large is first seen in the second half at event 5001, with
             // 1667 steps or about 26.0 MB on top of its 30.
             held.engine.textureBytes += static_cast<std::size_t>(e / 3) << 14;
             return held;
         },
         {"on Large, 56.0 MB of textures against 30.0", "on Small, 32.0 MB of textures against 6.0"}},
        {"a loop never stopped",
         [](bool large, long long e) {
             HeldFigures held = screenOf(large);
             // At event 5000 this is 25, the lowest of the second half; the first half starts at
             // 0.
             held.sounds.loops = static_cast<std::size_t>(e / 200);
             return held;
         },
         {"on Large, 25 looping sounds against 0", "on Small, 25 looping sounds against 0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(growthOf(10000, c.held), c.growth) << c.shape;

    auto leak = [](bool large, long long e) {
        HeldFigures held = screenOf(large);
        held.engine.objects += static_cast<std::size_t>(e);
        return held;
    };
    // Objects grow with every event here, yet one event fewer than in the cases above is expected
    // to give no verdict.
    EXPECT_TRUE(growthOf(9999, leak).empty()) << "too short a run to tell";
}

}  // namespace
}  // namespace player

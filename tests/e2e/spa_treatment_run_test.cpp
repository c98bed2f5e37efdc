// The whole spa treatment played by a script in the real player, headless: from the main menu
// to level selection and into the spa, then page by page every step a child does, read back
// from the trace and from a screenshot of each page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Phase5Layout.h"
#include "engine/temp_folder.h"
#include "player_output.h"
#include "player_process.h"

namespace player {
namespace {

using tide::Vec2;

// A small 16:9 device, the shape on which the spa stands as its tall-screen squash puts it;
// the software renderer spends its time on pixels, so the run stays short. A screen pixel is
// about 7 design units across and 5 high.
constexpr int kFrameWidth = 108;
constexpr int kFrameHeight = 192;

// The input of a child playing the spa, written in the spa layer's own coordinates and put
// on the screen through the layer's tall-screen squash (0.8 about the middle).
class SpaScript {
public:
    std::string text() const { return text_.str(); }

    void line(const std::string& command) { text_ << command << '\n'; }
    void wait(double seconds) { line("wait " + number(seconds)); }
    void tapScreen(float x, float y) { line("tap " + number(x) + " " + number(y)); }
    void screenshot(const std::string& file) {
        line("screenshot " + file);
        wait(kFrame);  // the picture is the frame drawn after what comes at the same moment
    }

    void down(Vec2 at) {
        finger_ = at;
        line("down " + onScreen(at));
    }
    // From where the finger is to `at`, a frame a step.
    void slideTo(Vec2 at, int steps) {
        const Vec2 from = finger_;
        for (int i = 1; i <= steps; ++i) {
            line("move " + onScreen(from + (at - from) * (static_cast<float>(i) / static_cast<float>(steps))));
            wait(kFrame);
        }
        finger_ = at;
    }
    void up() {
        line("up " + onScreen(finger_));
        wait(kFrame);
    }
    void pick(int tool) {
        down(phase5::tool(tool).iconAt);
        wait(kFrame);
    }
    void nextPage() {
        down(kNextArrow);
        wait(kFrame);
        up();
        wait(0.45);  // the icons come in
    }
    // Drags the tool from its icon to where it is held and lifts it.
    void lay(int tool, Vec2 finger) {
        pick(tool);
        slideTo(finger, 4);
        up();
    }
    void holdOnFace(int tool, Vec2 finger, double seconds) {
        pick(tool);
        slideTo(finger, 3);
        wait(seconds);
        up();
    }

    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr Vec2 kNextArrow{710.3071f, 83.47308f};

private:
    static std::string number(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", value);
        return text;
    }
    static std::string onScreen(Vec2 at) { return number(at.x) + " " + number(512.0f + (at.y - 512.0f) * 0.8f); }

    std::ostringstream text_;
    Vec2 finger_;
};

Vec2 checkPoint(std::size_t i) { return phase5::kCheckPoints[i]; }

// The tools of a mask page, and where each works from the finger: the brush's tip and the
// towel's wiping cloth.
struct MaskPage {
    int brush;
    Vec2 brushTip;
    int shower;
    int towel;
    Vec2 towelBelowCloth;
};

void treatMaskPage(SpaScript& s, const MaskPage& page, const std::string& maskShot, const std::string& doneShot) {
    s.pick(page.brush);
    for (std::size_t i = 0; i < phase5::kCheckPoints.size(); ++i) s.slideTo(checkPoint(i) - page.brushTip, 3);
    s.up();
    s.screenshot(maskShot);
    s.holdOnFace(page.shower, {400.0f, 720.0f}, 1.6);  // over the forehead and the face
    s.pick(page.towel);
    for (Vec2 drop : phase5::kWaterDrops) s.slideTo(drop - page.towelBelowCloth, 2);
    s.up();
    s.wait(0.6);
    s.screenshot(doneShot);
}

// Everything a child does, page by page, with a screenshot once each page is done.
std::string treatmentScript(const tide::TempFolder& folder) {
    SpaScript s;
    s.wait(4.2);             // the main menu's opening lock
    s.tapScreen(514, 354);   // play
    s.wait(2.5);             // level selection, unlocked after 1.5 s
    s.tapScreen(562, 576);   // the spa
    s.wait(4.6);             // her greeting and the first cue
    s.screenshot(folder / "0-start.png");

    // Pages 1 and 2: a mask painted over every check point, showered off, the face dried.
    treatMaskPage(s, {phase5::kMaskBrush, {-55.0f, 154.0f}, phase5::kShower, phase5::kTowel, {25.0f, 100.0f}},
                  folder / "1-mask.png", folder / "1-done.png");
    s.nextPage();
    treatMaskPage(s, {phase5::kDotMaskBrush, {-30.0f, 125.0f}, phase5::kDotMaskShower, phase5::kDotMaskTowel, {17.0f, 67.0f}},
                  folder / "2-mask.png", folder / "2-done.png");

    // Page 3: a cucumber on each eye, then the shower over them.
    s.nextPage();
    s.lay(phase5::kLeftCucumber, {292.0f, 540.0f});
    s.lay(phase5::kRightCucumber, {468.0f, 540.0f});
    s.wait(0.3);
    s.screenshot(folder / "3-cucumbers.png");
    s.lay(phase5::kRinseShower, {425.0f, 587.0f});
    s.wait(0.6);
    s.screenshot(folder / "3-done.png");

    // Page 4: the pimples, their marks, and a cream patch under each eye.
    s.nextPage();
    s.pick(phase5::kPimpleRemover);
    for (Vec2 pimple : phase5::kPimples) s.slideTo(pimple - Vec2{-35.0f, 195.0f}, 3);
    s.up();
    s.pick(phase5::kCotton);
    for (Vec2 mark : phase5::kPimples) s.slideTo(mark - Vec2{-20.0f, 188.0f}, 3);
    s.up();
    s.lay(phase5::kLeftEyeCream, {285.0f, 520.0f});
    s.lay(phase5::kRightEyeCream, {472.0f, 520.0f});
    s.wait(0.3);
    s.screenshot(folder / "4-creams.png");
    s.wait(2.0);
    s.screenshot(folder / "4-done.png");

    // Page 5: the stray brow hairs, the steamer, the nose strip laid and peeled.
    s.nextPage();
    s.pick(phase5::kTweezers);
    for (Vec2 hair : phase5::kBrowHairs) s.slideTo(hair - Vec2{120.0f, 80.0f}, 3);
    s.up();
    s.holdOnFace(phase5::kSteamer, {380.0f, 420.0f}, 2.2);
    s.lay(phase5::kNoseStrip, {378.0f, 440.0f});
    s.wait(0.3);
    s.screenshot(folder / "5-strip.png");
    s.down({378.0f, 520.0f});  // on the strip
    s.up();
    s.wait(1.0);
    s.screenshot(folder / "5-done.png");

    // Page 6: the spray over ten check points, then each sponge two seconds on her face.
    s.nextPage();
    const Vec2 nozzle{35.0f, 172.0f};
    s.pick(phase5::kSpray);
    for (std::size_t i = 0; i < 10; ++i) s.slideTo(checkPoint(i) - nozzle, 3);
    s.up();
    s.holdOnFace(phase5::kGlowSponge, {380.0f, 480.0f}, 2.2);
    s.holdOnFace(phase5::kShineSponge, {380.0f, 480.0f}, 2.2);
    s.wait(1.0);
    s.screenshot(folder / "6-done.png");
    return s.text();
}

struct Heard {
    std::string file;
    double time;
};

std::vector<Heard> effectsHeard(const std::vector<json>& events) {
    std::vector<Heard> heard;
    for (const json& effect : eventsNamed(events, "effect")) {
        heard.push_back({effect["file"].get<std::string>(), effect["t"].get<double>()});
    }
    return heard;
}

// When `file` was first heard, or -1.
double firstHeard(const std::vector<Heard>& heard, const std::string& file) {
    for (const Heard& h : heard) {
        if (h.file == file) return h.time;
    }
    return -1.0;
}

std::size_t timesHeard(const std::vector<Heard>& heard, const std::string& file) {
    return static_cast<std::size_t>(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.file == file; }));
}

struct Rgb {
    int r, g, b;
};

// The screenshot's colour where the spa layer point `at` shows.
Rgb colourAt(const std::string& png, Vec2 at) {
    const tide::Image image = decodePng(png);
    if (image.width != kFrameWidth || image.height != kFrameHeight) return {-1, -1, -1};
    const float screenY = 512.0f + (at.y - 512.0f) * 0.8f;
    const int x = static_cast<int>(at.x / 768.0f * kFrameWidth);
    const int y = static_cast<int>((1024.0f - screenY) / 1024.0f * kFrameHeight);
    const uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * kFrameWidth + x) * 4];
    return {p[0], p[1], p[2]};
}

bool greenish(Rgb c) { return c.g > c.r && c.g > c.b + 15; }
bool pinkish(Rgb c) { return c.r > c.g + 20 && c.r > 150; }
bool skin(Rgb c) { return c.r > 200 && c.g > 170 && c.b > 140 && c.r >= c.g && c.g >= c.b; }

TEST(SpaTreatmentRun, ChildFinishesEveryStepPageByPageAndTheSpaSaysThanks) {
    tide::TempFolder folder;
    std::vector<std::string> arguments = {"--headless", "--data", folder / "data", "--seed", "1",
                                          "--frame", std::to_string(kFrameWidth) + "x" + std::to_string(kFrameHeight),
                                          "--trace", folder / "trace.jsonl",
                                          "--script", folder.write("spa.txt", treatmentScript(folder))};
#ifdef SHELLORA_ASSET_DIR
    arguments.insert(arguments.end(), {"--assets", SHELLORA_ASSET_DIR});
#endif
    PlayerRun run = runPlayerBinary(arguments, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<json> events = readTrace(folder / "trace.jsonl");

    std::vector<std::string> scenes;
    for (const json& scene : eventsNamed(events, "scene")) scenes.push_back(scene["name"].get<std::string>());
    EXPECT_EQ(scenes, (std::vector<std::string>{"Main_screen", "LevelScreen", "Phase5"}));

    const std::vector<Heard> heard = effectsHeard(events);
    const double greeting = firstHeard(heard, "SHE NEEDS SPA TREATMENT.mp3");
    const double firstCue = firstHeard(heard, "FIRST APPLY THE MASK .mp3");
    ASSERT_GT(greeting, 0.0);
    EXPECT_NEAR(firstCue - greeting, 2.5, 0.05);
    // The guiding lines, each once, as the first mask, shower and towel come into play.
    for (const char* cue : {"GOOD JOB .mp3", "SHOWER PLEASE .mp3", "WIPE THE FACE .mp3"}) {
        EXPECT_GT(firstHeard(heard, cue), firstCue) << cue;
    }
    EXPECT_EQ(timesHeard(heard, "SHOWER PLEASE .mp3"), 1u);
    EXPECT_EQ(timesHeard(heard, "WIPE THE FACE .mp3"), 1u);
    const double fresh = firstHeard(heard, "FEELING FRESH .mp3");
    const double cool = firstHeard(heard, "FEELING COOL .mp3");
    EXPECT_GT(fresh, firstHeard(heard, "SHOWER PLEASE .mp3"));
    EXPECT_GT(cool, fresh);
    std::size_t cheers = 0;
    for (const char* cheer : {"DOING GOOD .mp3", "WELL DONE .mp3", "MUCH BETTER .mp3"}) cheers += timesHeard(heard, cheer);
    EXPECT_GE(cheers, 3u) << "the steps are cheered";

    // The end: the thanks once, after every other line, and the phase-complete burst.
    const double thanks = firstHeard(heard, "THANKS FOR YOUR HELP .mp3");
    ASSERT_GT(thanks, cool);
    EXPECT_EQ(timesHeard(heard, "THANKS FOR YOUR HELP .mp3"), 1u);
    EXPECT_NEAR(firstHeard(heard, "PARTICLE.mp3") - thanks, 0.5, 0.05);
    EXPECT_EQ(timesHeard(heard, "PARTICLE.mp3"), 1u);
    const std::set<std::string> voices = {"GOOD JOB .mp3", "DOING GOOD .mp3", "WELL DONE .mp3", "MUCH BETTER .mp3",
                                          "FEELING FRESH .mp3", "FEELING COOL .mp3"};
    for (const Heard& h : heard) EXPECT_FALSE(voices.count(h.file) && h.time > thanks) << h.file << " after the thanks";

    // Her face, page by page.
    const Vec2 forehead{330.0f, 720.0f};
    const Vec2 cheek{300.0f, 470.0f};
    const Vec2 leftEye{292.0f, 601.0f};
    EXPECT_TRUE(skin(colourAt(folder / "0-start.png", forehead))) << "her skin before the mask";
    EXPECT_TRUE(greenish(colourAt(folder / "1-mask.png", forehead))) << "the green mask on";
    EXPECT_TRUE(skin(colourAt(folder / "1-done.png", forehead))) << "washed off";
    EXPECT_TRUE(pinkish(colourAt(folder / "2-mask.png", cheek))) << "the pink spot mask on";
    EXPECT_TRUE(skin(colourAt(folder / "2-done.png", cheek)));
    // A cucumber slice's pale heart lies on her eye, its green flesh all round it.
    auto greenRoundTheEye = [&](const std::string& png) {
        int green = 0;
        for (Vec2 step : {Vec2{-28, 0}, Vec2{28, 0}, Vec2{0, -28}, Vec2{0, 28}}) {
            green += greenish(colourAt(png, leftEye + step));
        }
        return green;
    };
    EXPECT_EQ(greenRoundTheEye(folder / "3-cucumbers.png"), 4) << "a cucumber on her eye";
    EXPECT_EQ(greenRoundTheEye(folder / "3-done.png"), 0) << "rinsed away";
    EXPECT_TRUE(skin(colourAt(folder / "6-done.png", forehead)));
}

}  // namespace
}  // namespace player

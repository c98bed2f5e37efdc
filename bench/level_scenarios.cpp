/*
 * Drives the game with scripted finger movement, so that the same frame number gives the same
 * touch in every run. The table at the end pairs names with factories. A scenario's open()
 * replaces the running scene, plays frames until the screen is ready and, for the levels, keeps a
 * plain pointer to the layer found there. input() then turns a frame number into a screen position
 * and sends it through LevelScenario::touch. A level's open() must have returned true before
 * input() or restore() is called, since both use that pointer unchecked.
 */
#include "level_scenarios.h"

#include <algorithm>
#include <cmath>

#include "GameGlobals.h"
#include "HairSalon.h"
#include "HairSalonParts.h"
#include "ItemChoiceLevel.h"
#include "LevelScenes.h"
#include "Main_screen.h"
#include "MakeupView.h"
#include "DressupView.h"
#include "Phase5.h"
#include "Phase5Layout.h"
#include "headless_game.h"
#include "salon_hairdo.h"
#include "scene/director.h"
#include "scene/sprite.h"

namespace bench {

namespace {

using player::TouchStep;
using tide::Vec2;

tide::Director& director() { return *tide::Director::getInstance(); }

// Opens level `level` as level selection does, without the transition, and lets its opening
// (greeting, entry effects, the touch lock) play out.
template <typename Level>
Level* openLevel(HeadlessGame& game, int level, float openingSeconds) {
    director().replaceScene(levelScene(level));
    playSeconds(game, openingSeconds);
    // Searched for only after the opening has played. It is null when the running scene has no
    // direct child of type Level, and open() then returns false.
    return runningLayer<Level>();
}

// A zig-zag over `area`: rows `rowStep` apart, each crossed left to right then back, `step`
// a move; move `index` of it, the path repeating.
Vec2 zigZag(const tide::Rect& area, float step, float rowStep, int index) {
    // With the spa's 280 by 160 area, step 32 and row step 40, across is 8 and rows is 4, so a row
    // takes 9 moves and the path repeats after 72. Move 9 is row 1, column 0; odd rows run
    // backwards, so it lands at x 240 + 8 * 32 = 496, y 560 - 40 = 520, straight below move 8. The
    // max() keeps a small area from giving a zero divisor.
    const int across = std::max(1, static_cast<int>(area.size.width / step));
    const int rows = std::max(1, static_cast<int>(area.size.height / rowStep));
    const int row = (index / (across + 1)) % (2 * rows);
    const int column = index % (across + 1);
    const int fromLeft = row % 2 == 0 ? column : across - column;
    const int down = row < rows ? row : 2 * rows - 1 - row;  // down the rows, then up again
    return {area.getMinX() + step * static_cast<float>(fromLeft), area.getMaxY() - rowStep * static_cast<float>(down)};
}

// --- the hair salon ------------------------------------------------------------------------

constexpr int kColourBottle = 4;
constexpr int kFramesBetweenRegrowing = 64;

class HairSalonDrag : public LevelScenario {
public:
    // `tool` 1 to 12, or 0 for the colour of bottle kColourBottle.
    explicit HairSalonDrag(int tool) : tool_(tool) {}

    bool open(HeadlessGame& game) override {
        salon_ = openLevel<HairSalon>(game, kHairSalonLevel, 0.5f);
        if (!salon_) return false;
        salon_->TouchEnable();
        if (tool_ == 0) {
            while (salon_->currentPage < HairSalon::kLastPage) salon_->nextPage();
            salon_->chooseBottle(kColourBottle);
        } else {
            salon_->chooseTool(tool_);
        }
        // The hair is measured after these frames and only once; the whole drag uses that
        // rectangle.
        playSeconds(game, 0.5f);
        hair_ = hairArea();
        return true;
    }

    void input(player::GameSession& session, int frame) override {
        touch(session, frame == 0 ? TouchStep::Down : TouchStep::Move, zigZag(hair_, 24.0f, 30.0f, frame));
    }

    // Regrows at frames 64, 128 and so on. Frame 0 is skipped because open() has just built the
    // salon.
    void restore(int frame) override {
        if (frame > 0 && frame % kFramesBetweenRegrowing == 0) restoreDefaultHairdo(*salon_);
    }

private:
    // Where her strands are on the screen, all of them.
    tide::Rect hairArea() const {
        // The limits start inside out, so the first corner replaces all four. Each strand's box is
        // in its parent's space and must go through the parent to reach the screen.
        float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
        for (const HairSalon::HairLayer& layer : {salon_->frontLayer(), salon_->backLayer()}) {
            for (const tide::Sprite* strand : layer.strands) {
                const tide::Rect box = strand->getBoundingBox();
                for (Vec2 corner : {box.origin, Vec2{box.getMaxX(), box.getMaxY()}}) {
                    const Vec2 at = strand->getParent()->convertToWorldSpace(corner);
                    left = std::min(left, at.x);
                    right = std::max(right, at.x);
                    bottom = std::min(bottom, at.y);
                    top = std::max(top, at.y);
                }
            }
        }
        return {left, bottom, right - left, top - bottom};
    }

    int tool_;
    HairSalon* salon_ = nullptr;
    tide::Rect hair_;
};

// --- the spa -------------------------------------------------------------------------------

// Where the finger holds the mask brush, from the tip that paints.
constexpr Vec2 kBrushTip{-55.0f, 154.0f};
// Her cheeks and chin, in the spa layer: the check points below her eyes.
constexpr tide::Rect kCheeksAndChin{240.0f, 400.0f, 280.0f, 160.0f};
constexpr float kSpaGreetingSeconds = 4.6f;

class SpaMaskStroke : public LevelScenario {
public:
    bool open(HeadlessGame& game) override {
        spa_ = openLevel<Phase5>(game, kSpaLevel, kSpaGreetingSeconds);
        return spa_ != nullptr;
    }

    void input(player::GameSession& session, int frame) override {
        // The first touch picks the brush up at its icon. The stroke starts at frame 1, hence
        // frame - 1, which begins the zig-zag at its move 0.
        if (frame == 0) {
            touch(session, TouchStep::Down, spa_->convertToWorldSpace(phase5::tool(phase5::kMaskBrush).iconAt));
            return;
        }
        touch(session, TouchStep::Move, fingerFor(zigZag(kCheeksAndChin, 32.0f, 40.0f, frame - 1)));
    }

private:
    // Subtracting the tip's offset puts the finger right of and below the painted point: a tip at
    // (240, 560) needs the finger at (295, 406) in the layer.
    Vec2 fingerFor(Vec2 tip) const { return spa_->convertToWorldSpace(tip - kBrushTip); }

    Phase5* spa_ = nullptr;
};

// --- the makeup studio and the wardrobe ------------------------------------------------------

// A tap as soon as the level takes one after a choice (its item lock), with a frame to spare.
constexpr int kFramesBetweenTaps = 32;

// Whether `node` is drawn, and where its middle is on the screen.
bool shownAt(const tide::Node& node, Vec2& at) {
    // A hidden or zero-scaled ancestor hides the node too, so the whole chain is checked. The node
    // itself must have a parent, which is used below to place its middle.
    for (const tide::Node* n = &node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible() || n->getScaleX() == 0.0f || n->getScaleY() == 0.0f) return false;
    }
    const tide::Rect box = node.getBoundingBox();
    at = node.getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
    const tide::Size window = director().getWinSize();
    return at.x >= 0.0f && at.y >= 0.0f && at.x <= window.width && at.y <= window.height;
}

template <typename Level>
class RapidChoices : public LevelScenario {
public:
    explicit RapidChoices(int level) : levelNumber_(level) {}

    bool open(HeadlessGame& game) override {
        level_ = openLevel<Level>(game, levelNumber_, 1.5f);
        return level_ != nullptr;
    }

    void input(player::GameSession& session, int frame) override {
        // Down at frames 0, 32, 64 and up one frame later, so each tap is a separate touch.
        if (frame % kFramesBetweenTaps == 1) liftFinger(session);
        if (frame % kFramesBetweenTaps != 0) return;
        touch(session, TouchStep::Down, nextTarget(frame / kFramesBetweenTaps));
    }

private:
    // Each shown item of the page in turn, then the next shown tool.
    Vec2 nextTarget(int tap) {
        std::vector<Vec2> items = shown(level_->thumbs[static_cast<std::size_t>(level_->whichThumb)]);
        // The extra slot stands for the tool tap: with 3 shown items, taps 0 to 2 choose items and
        // tap 3 a tool. With no items the only slot is the tool's. The items are gathered afresh
        // at each tap, because a tool tap may change the page.
        const int slot = tap % (static_cast<int>(items.size()) + 1);
        if (slot < static_cast<int>(items.size())) return items[static_cast<std::size_t>(slot)];
        std::vector<Vec2> tools = shown(level_->tools);
        if (tools.empty()) return {};
        // Incremented before use, so with several tools shown the first tool tap takes the second
        // one, and later taps wrap round.
        return tools[static_cast<std::size_t>(++toolTaps_) % tools.size()];
    }

    template <typename Sprites>
    static std::vector<Vec2> shown(const Sprites& sprites) {
        std::vector<Vec2> places;
        for (const tide::Sprite* sprite : sprites) {
            Vec2 at;
            if (sprite != nullptr && shownAt(*sprite, at)) places.push_back(at);
        }
        return places;
    }

    int levelNumber_;
    Level* level_ = nullptr;
    int toolTaps_ = 0;
};

// --- the main menu ---------------------------------------------------------------------------

class MainMenuIdle : public LevelScenario {
public:
    bool open(HeadlessGame& game) override {
        director().replaceScene(Main_screen::scene());
        playSeconds(game, 0.5f);
        return runningLayer<Main_screen>() != nullptr;
    }
    void input(player::GameSession&, int) override {}
};

// Taking the constructor's arguments as template arguments makes each instance a function without
// parameters, which fits the plain pointer in ScenarioEntry.
template <typename Scenario, auto... arguments>
std::unique_ptr<LevelScenario> make() {
    return std::make_unique<Scenario>(arguments...);
}

}  // namespace

void LevelScenario::liftFinger(player::GameSession& session) {
    // Does nothing when the finger is already up, so it can be called repeatedly without sending a
    // second Up.
    if (down_) touch(session, TouchStep::Up, finger_);
}

void LevelScenario::touch(player::GameSession& session, TouchStep step, Vec2 at) {
    session.touch(step, at);
    finger_ = at;
    down_ = step != TouchStep::Up;
}

const std::vector<ScenarioEntry>& levelScenarios() {
    // Built once and never changed, so callers may keep pointers to the entries, as the registered
    // benchmarks do.
    static const std::vector<ScenarioEntry> scenarios = {
        {"hair_salon_dryer", make<HairSalonDrag, toolNumber(HairTool::Dryer)>},
        {"hair_salon_scissor", make<HairSalonDrag, toolNumber(HairTool::Scissor)>},
        {"hair_salon_colour", make<HairSalonDrag, 0>},
        {"spa_mask_stroke", make<SpaMaskStroke>},
        {"makeup_choices", make<RapidChoices<MakeupView>, kMakeupLevel>},
        {"dressup_choices", make<RapidChoices<DressupView>, kDressupLevel>},
        {"main_menu_idle", make<MainMenuIdle>},
    };
    return scenarios;
}

std::unique_ptr<LevelScenario> makeScenario(const std::string& name) {
    for (const ScenarioEntry& entry : levelScenarios()) {
        if (name == entry.name) return entry.make();
    }
    return nullptr;
}

// Expects the finger to be down with the brush already. The move goes straight to the session, so
// a scenario's remembered finger position stays where it was.
void sweepMaskBrushAcrossCheeks(player::GameSession& session) {
    const Phase5* spa = runningLayer<Phase5>();
    if (spa == nullptr) return;
    const Vec2 tip{kCheeksAndChin.getMaxX(), kCheeksAndChin.getMidY()};
    session.touch(TouchStep::Move, spa->convertToWorldSpace(tip - kBrushTip));
}

void playSeconds(HeadlessGame& game, float seconds) {
    // Rounds a part step up to a whole frame; the spa's 4.6 seconds become 276 frames.
    const int frames = static_cast<int>(std::ceil(seconds / tide::Director::kFixedFrameStep));
    for (int i = 0; i < frames; ++i) {
        director().mainLoop(tide::Director::kFixedFrameStep);
        game.finishFrame();
    }
}

}  // namespace bench

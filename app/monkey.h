// The monkey: a seeded, repeatable stream of what a small child does to a tablet, played
// against the running game. Taps (some held), drags of random length and speed (straight or
// scribbled), back keys, trips to the background and back, and host callbacks with odd
// arguments, one event after another with short pauses and now and then a long one.
//
// Half the taps land on a target of the screen (a visible button, icon, thumbnail or tool,
// found from the scene; see touch_targets.h), and most drags start on one, so that every
// screen and tool is reached however the levels change. Each event is planned as it starts,
// from what the screen shows then, so the first N events of a seed are the same whatever
// number follows.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/math.h"
#include "base/random.h"
#include "monkey_report.h"
#include "script_player.h"
#include "touch_targets.h"

namespace player {

class Monkey {
public:
    // Looks at the screen as it is now.
    using Look = std::function<ScreenView()>;

    // `events` events, the first as soon as it plays; `screenSize` in design units;
    // `hostCallbacks` the names of the callbacks the game answers.
    Monkey(uint64_t seed, long long events, tide::Size screenSize, Look look, std::vector<std::string> hostCallbacks,
           MonkeyReport& report);

    // Does what falls in the frame about to be played.
    void playFrame(ScriptTarget& target);

    // Every event has been sent and the last has run its course (its finger lifted, the app
    // back from the background).
    bool finished() const { return report_.eventsSent() >= events_ && steps_.empty(); }

private:
    enum class Kind { Pause, Down, Move, Up, BackKey, Background, Foreground, Host };

    struct Step {
        Kind kind = Kind::Pause;
        tide::Vec2 at;
        std::string name;      // host callback
        std::string argument;  // host callback
        bool sameFrame = false;  // runs in the frame of the step before it
    };

    void planEvent();
    void planTap(const ScreenView& view);
    void planDrag(const ScreenView& view);
    void planTripAway();
    void planHostCallback(bool sameFrame = false);
    void planPause();
    void run(const Step& step, ScriptTarget& target);

    // Where a finger goes: on a target of the screen (chosen by name, so a tool drawn as
    // hundreds of sprites counts once) or anywhere.
    tide::Vec2 aimAt(const ScreenView& view);
    const TouchTarget* chooseTarget(const ScreenView& view);
    tide::Vec2 pointOn(const ScreenView& view, const TouchTarget& target);
    const TouchTarget* targetNamed(const ScreenView& view, const std::string& name);
    // Notes the target last aimed at as one that opens something when the screen shows
    // targets now that it did not show then; true if it did.
    bool learnFrom(const ScreenView& view);
    tide::Vec2 anywhere();
    tide::Vec2 near(tide::Vec2 point, float reach);
    void addPath(const std::vector<tide::Vec2>& path, int frames, int movesPerFrame);
    void touchDown(const ScreenView& view, tide::Vec2 at);
    void add(Kind kind, tide::Vec2 at = {}, bool sameFrame = false);

    float unit() { return random_.nextUnit(); }
    bool chance(float probability) { return unit() < probability; }
    int between(int low, int high);  // inclusive
    int logUniform(int low, int high);

    tide::RandomStream random_;
    long long events_;
    tide::Size screen_;
    Look look_;
    std::vector<std::string> hostCallbacks_;
    std::vector<std::string> hostArguments_;
    MonkeyReport& report_;
    std::deque<Step> steps_;
    std::string lastTarget_;  // children press the same button again and again
    std::set<std::string> shownBeforeLastAim_;  // the target names on screen when it was chosen
    std::string screenOfLastAim_;
    bool lastAimOpened_ = false;  // and it brought new targets: it is pressed again, to see more
    // By screen, the targets whose touch brought new ones (a page arrow, the settings gear):
    // a child soon learns which buttons lead somewhere and goes back to them, and so gets to
    // the last page of tools as well as the first. What is new on a screen draws the finger
    // too (see chooseTarget).
    std::map<std::string, std::set<std::string>> openers_;
};

}  // namespace player

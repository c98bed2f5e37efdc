// The scripted worst cases of the level frames: a level opened from the running game as level
// selection opens it, and a finger played frame by frame through the player's own touches,
// doing the heaviest thing a child does there.
//
//   hair_salon_dryer, hair_salon_scissor, hair_salon_colour
//       the tool picked and dragged in a zig-zag over every strand of her hair (the scissor's
//       hair grown back every few sweeps, off the clock, so there is always hair to cut)
//   spa_mask_stroke   the mask brush stroked to and fro over her cheeks and chin, which leaves
//                     the forehead's check points open so that the stroke never ends
//   makeup_choices, dressup_choices
//       a tap as often as the level takes one, on each item of the shown page, then the next
//       tool
//   main_menu_idle    the main menu, untouched
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "game_session.h"

namespace bench {

class HeadlessGame;

class LevelScenario {
public:
    virtual ~LevelScenario() = default;

    // Opens the scenario's screen in the launched game and plays it up to the first frame of
    // the finger; false when the screen did not open.
    virtual bool open(HeadlessGame& game) = 0;
    // The touches of frame `frame` (0, 1, ... after open()).
    virtual void input(player::GameSession& session, int frame) = 0;
    // What is put back before frame `frame`, off the clock; nothing by default.
    virtual void restore(int /*frame*/) {}
    // Lifts the finger if it is down, so that the next scenario's touch begins afresh.
    void liftFinger(player::GameSession& session);

protected:
    // One step of the finger, remembered for liftFinger.
    void touch(player::GameSession& session, player::TouchStep step, tide::Vec2 at);

private:
    tide::Vec2 finger_;
    bool down_ = false;
};

struct ScenarioEntry {
    const char* name;
    std::unique_ptr<LevelScenario> (*make)();
};

const std::vector<ScenarioEntry>& levelScenarios();
// The scenario called `name`, or null.
std::unique_ptr<LevelScenario> makeScenario(const std::string& name);

// The spa's longest stroke in one move event: the mask brush that spa_mask_stroke holds on her
// face swept from her left cheek to her right at once, stamping all the way.
void sweepMaskBrushAcrossCheeks(player::GameSession& session);

// Frames of the fixed 1/60 s step until `seconds` have passed, each waited for as a shown
// frame is (the device finishing it), so that the driver's work does not pile up.
void playSeconds(HeadlessGame& game, float seconds);

}  // namespace bench

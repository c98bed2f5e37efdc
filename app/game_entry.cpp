#include "game_entry.h"

#include "demo_game.h"

namespace player {

std::unique_ptr<tide::Application> createApplication(GameConnection&) {
    return std::make_unique<DemoApplication>();
}

}  // namespace player

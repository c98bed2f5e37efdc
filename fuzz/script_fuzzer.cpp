// The player's input script parser on any text. A script is taken whole or refused with the
// line at fault, and every command it yields is one the player can carry out: times that are
// finite and not negative, positions within reach, a sensible number of drag moves.
#include <cmath>

#include "fuzz_support.h"
#include "script.h"

namespace {

bool withinReach(tide::Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::fabs(point.x) <= 100000.0f &&
           std::fabs(point.y) <= 100000.0f;
}

void expectPlayable(const player::ScriptCommand& command) {
    fuzz::expect(std::isfinite(command.seconds) && command.seconds >= 0.0, "a command lasts a finite time");
    fuzz::expect(withinReach(command.at) && withinReach(command.to), "a command's positions are within reach");
    if (command.verb == player::ScriptVerb::Drag) {
        fuzz::expect(command.moves >= 1 && command.moves <= 100000, "a drag makes 1 to 100000 moves");
    }
    if (command.verb == player::ScriptVerb::Screenshot) {
        fuzz::expect(!command.text.empty(), "a screenshot names its file");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    player::Script script = player::parseScript(fuzz::bytesOf(data, size));
    if (!script.error.empty()) {
        fuzz::expect(script.commands.empty(), "a refused script yields no command");
        fuzz::expect(script.error.rfind("line ", 0) == 0, "a refused script names the line at fault");
        return 0;
    }
    for (const player::ScriptCommand& command : script.commands) expectPlayable(command);
    return 0;
}

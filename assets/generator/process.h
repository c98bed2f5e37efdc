// Runs the external tools (festival, hts_engine, sox, lame) from an argument vector, never through a
// shell: file names hold spaces and apostrophes.
#pragma once

#include <filesystem>
#include <string>

#include "catalog.h"

namespace assets {

// Runs `command` and waits for it. Its output goes to `log`; returns true when it exits with
// status 0. A failure is described in `error`.
bool runCommand(const Command& command, const std::filesystem::path& log, std::string& error);

}  // namespace assets

#pragma once

#include "headless_game.h"

namespace app {

// Plays every record of both level files with its stored solution and prints a line per
// record and a closing "N passed, M failed" line. Returns the process exit status: 0 only
// when every record is won.
int validateLevels(const GameOptions& options);

}  // namespace app

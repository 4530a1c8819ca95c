#pragma once

#include "headless_game.h"

namespace app {

// Plays every level of both level files with its record's stored solution and prints a
// line per level, each problem of its record indented below it (a field that does not fit
// its type, a content error met while building or playing it), a line for each file the
// game cannot use as it stands (no records, fewer than the scene plays), and a closing
// "N passed, M failed". Returns the process exit status: 0 only when every level is won
// without a problem and both files hold the records the game plays. Up to `workers` levels
// play at once, each in a process of its own; the output is the same whatever their number.
int validateLevels(const GameOptions& options, size_t workers);

}  // namespace app

#pragma once

#include <string>
#include <vector>

#include "headless_game.h"

namespace app {

// What must hold between any two steps of play, whatever the player did: every owned list
// readable with each id once, every counter in its range, and the store holding what the
// game holds. Each broken one is a line saying what was found.
std::vector<std::string> brokenState(HeadlessGame& game);

}  // namespace app

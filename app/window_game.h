#pragma once

#include "scene/game_assembly.h"

namespace app {

using game::scene::GameAssembly;
using game::scene::GameOptions;

// Plays the game in a window until the player closes it (or backs out of the lobby).
// Returns the process exit status: 1, with a message, when no window can open.
int playInWindow(const GameOptions& options);

}  // namespace app

#pragma once

#include <string>

#include "headless_game.h"

namespace app {

struct SoakArgs {
    int attempts = 0;
    std::string journal;  // empty: none (see SoakJournal)
};

// Plays `attempts` attempts headless on one game, both modes, with the stored solutions,
// wrong routes and random taps on whatever the screens offer, the advertisements
// completing, closed early or failing by turns; checks the game after every step and
// prints each broken check with what replays it, the pace, the peak memory and a closing
// "N broken". Returns the exit status: 0 when everything held.
int soak(const GameOptions& options, const SoakArgs& args);

}  // namespace app

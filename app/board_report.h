#pragma once

#include <string>

#include "headless_game.h"

namespace app {

// The built board of the current level as one JSON object: the mode's level counter, the
// cars and finishes in play, every placed object in child order, the tutorial code and the
// analytics events so far.
std::string boardReport(HeadlessGame& game, int mode);

}  // namespace app

#pragma once

#include <string>

#include "headless_game.h"
#include "platform/render/render_target.h"

namespace app {

// The gift screens `shot --screen` names: the gift panel after the win at normal level
// index 4 (the first gift), the same with its OPEN pressed as it opens, and the reward
// suggestion as level index 4 is loaded.
inline constexpr const char* kGiftScreens[] = {"gift", "gift-open", "suggest"};
bool isGiftScreen(const std::string& screen);

// Plays to the screen's moment and draws it into `target`, `at` seconds after the screen
// opened. False, with `error` set, when the game did not get there.
bool playToGiftMoment(const GameOptions& options, const std::string& screen, double at,
                      platform::RenderTarget& target, std::string* error);

}  // namespace app

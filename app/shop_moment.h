#pragma once

#include <memory>
#include <string>

#include "headless_game.h"
#include "platform/render/render_target.h"

namespace app {

// `shot --screen` names for the shop open on its outfits or on its houses.
inline constexpr const char* kShopScreens[] = {"shop", "shop-houses"};
bool isShopScreen(const std::string& screen);

// The game drawn into `target` with the shop open on the tab `screen` names, `at` seconds
// after it opened, over the lobby of a player at normal-mode `level` (0-based). Nothing,
// with `error` set, when the game could not be started.
std::unique_ptr<HeadlessGame> openShopMoment(const GameOptions& options, const std::string& screen,
                                             int level, double at, platform::RenderTarget& target,
                                             std::string* error);

}  // namespace app

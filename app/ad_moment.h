#pragma once

#include <memory>
#include <string>

#include "headless_game.h"
#include "platform/render/render_target.h"

namespace app {

// The screens that show the game's advertisements, as `shot --screen` names them.
inline constexpr const char* kAdScreens[] = {"loading",  "interstitial", "rewarded",
                                             "app-open", "banner",       "mrec"};
bool isAdScreen(const std::string& screen);

// The game drawn into `target` at the moment `screen` shows: the loading screen `at`
// seconds after start, or a level (`mode`, 0-based `level`) with one advertisement of that
// format up for `at` seconds. Nothing, with `error` set, when the game or the advertisement
// could not be had.
std::unique_ptr<HeadlessGame> playToAdMoment(const GameOptions& options, const std::string& screen,
                                             int mode, int level, double at,
                                             platform::RenderTarget& target, std::string* error);

}  // namespace app

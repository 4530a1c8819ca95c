#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "headless_game.h"
#include "platform/render/render_target.h"

namespace app {

// The screens of the game itself that a shot can show: "lobby", "chest".
bool isGameScreen(const std::string& screen);

// How the game is brought to a screen: which, when, the saved level counter of `mode` it
// starts from (none keeps the store's) and, for the lobby, whether its bonus button is
// pressed at the start.
struct ScreenMoment {
    std::string screen;
    double at = 0;
    int mode = 0;
    std::optional<int> level;
    bool bonus = false;
};

// The game drawn into `target` showing the moment's screen: the lobby `at` seconds after
// start, or the chest `at` seconds after it opened over the lobby, three of its boxes
// opened at once. `prepareStore` writes what the store is to hold first. Nothing, with
// `error` set, when the game could not be started.
std::unique_ptr<HeadlessGame> playToScreen(
    const GameOptions& options, const ScreenMoment& moment, platform::RenderTarget& target,
    std::string* error, const std::function<void(platform::KeyValueStore&)>& prepareStore = {});

}  // namespace app

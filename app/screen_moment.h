#pragma once

#include <functional>
#include <memory>
#include <string>

#include "headless_game.h"
#include "platform/render/render_target.h"

namespace app {

// The screens of the game itself that a shot can show: "lobby", "chest".
bool isGameScreen(const std::string& screen);

// The game drawn into `target` showing `screen`: the lobby `at` seconds after start, or the
// chest `at` seconds after it opened over the lobby, three of its boxes opened at once.
// `prepareStore` writes what the store is to hold first. Nothing, with `error` set, when the
// game could not be started.
std::unique_ptr<HeadlessGame> playToScreen(
    const GameOptions& options, const std::string& screen, double at,
    platform::RenderTarget& target, std::string* error,
    const std::function<void(platform::KeyValueStore&)>& prepareStore = {});

}  // namespace app

#pragma once

#include <memory>
#include <string>

#include "headless_game.h"
#include "platform/render/render_target.h"

namespace app {

// The lobby with the daily wheel open over it. Given a world-time reply (`unixtime` >= 0) the
// wheel offers what that day allows; with `spin_seconds` >= 0 the offered spin is then taken
// and the frame drawn that long after it began. Null, with `error` set, when the game does
// not start.
std::unique_ptr<HeadlessGame> showSpin(const GameOptions& options, std::int64_t unixtime,
                                       double spin_seconds, platform::RenderTarget& target,
                                       std::string* error);

}  // namespace app

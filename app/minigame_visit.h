#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "headless_game.h"
#include "platform/math/vec.h"
#include "platform/render/render_target.h"

namespace app {

// A map of the minigame and the rank being looked for there; no map is the map list.
struct MinigameVisit {
    int map = -1;
    int rank = 0;
};

// The game opened on the minigame with the progress that puts `visit.map` at `visit.rank`
// (the maps before it cleared, those after it not begun) and its outfit owned; for a map,
// entered and run until its picture has faded in and the baby can be looked for.
std::unique_ptr<HeadlessGame> visitMinigame(const GameOptions& options, MinigameVisit visit,
                                            std::string* error);

// The same, drawn into `target` one frame later.
std::unique_ptr<HeadlessGame> drawMinigame(const GameOptions& options, MinigameVisit visit,
                                           platform::RenderTarget& target, std::string* error);

// "X,Y": a point of the 540 x 960 picture, origin top left.
std::optional<platform::Vec2> parsePicturePoint(std::string_view text);

// Taps the picture at `point` on the map being looked at and says what came of it: the baby
// found (rank cleared, coins paid, progress saved) or a miss that changed nothing.
std::string tapMinigame(HeadlessGame& game, platform::Vec2 point);

}  // namespace app

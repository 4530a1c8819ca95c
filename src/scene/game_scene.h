#pragma once

#include "core/engine_types.h"
#include "level/level_files.h"

namespace game {
class GameController;
class Control_level;
class Control_UI;
class Control_spin;
}  // namespace game

namespace game::scene {

// The components the tools and tests reach into after building the scene.
struct GameScene {
    GameController* controller = nullptr;
    Control_level* level = nullptr;
    Control_UI* ui = nullptr;
    Control_spin* spin = nullptr;
};

// How many records of each level file the game plays: the normal-mode records played in
// order before the replay cycle starts, and the second-mode levels.
inline constexpr int kNormalLevelsInOrder = 40;
inline constexpr int kSecondModeLevels = 18;

// Builds the game scene: every scene object and template, with its settings, in the order
// the components must be created (the screen controller first, then the level controller,
// then the board). The loading screen is for a player at the window; the tools go
// straight to the lobby.
GameScene buildGameScene(Engine& engine, const LevelTexts& levels, bool loading_screen = false);

}  // namespace game::scene

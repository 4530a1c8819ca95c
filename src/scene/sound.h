#pragma once

#include "core/engine_types.h"

namespace game {
class GameController;
}

namespace game::scene {

// The sound player with its effects source, and the board's own sounds: the baby's laugh
// and the background music on the controller's music source.
void buildSound(Engine& engine, GameController& gc);

}  // namespace game::scene

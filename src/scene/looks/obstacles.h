#pragma once

#include "platform/render/look.h"

namespace game::scene::looks {

// Boxes, walls, hedges, the dog, the chasing boss and the thief.
void addObstacleLooks(platform::Looks& looks);

}  // namespace game::scene::looks

#pragma once

#include "platform/render/look.h"

namespace game::scene {

// Every procedural picture of the board world, by the look names the scene's materials use.
void registerLooks(platform::Looks& looks);

}  // namespace game::scene

#pragma once

#include "platform/render/look.h"

namespace game::scene::looks {

// Keys, the needed items and their icons, switches, doors, shadows and the need bubble.
void addPickupLooks(platform::Looks& looks);

}  // namespace game::scene::looks

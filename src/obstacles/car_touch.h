#pragma once

#include "platform/physics/collision.h"

namespace game {

// The other side of the contact is one of the player's cars ("car_0" to "car_3").
bool touchedByPlayerCar(const platform::Collision& collision);

}  // namespace game

#pragma once

#include "platform/render/look.h"

namespace game::scene::looks {

// How many house kinds the shop sells, and the pictures each has: one per car slot.
inline constexpr int kHouseKinds = 15;
inline constexpr int kHousePictures = 3;

// Picture `picture` (house kind × 3 + slot) at a start marker: the house on a pad in its
// car's colour, with the car's pairing mark.
void drawHouse(const platform::LookContext& ctx, int picture);

// "house_0" to "house_44".
void addHouseLooks(platform::Looks& looks);

}  // namespace game::scene::looks

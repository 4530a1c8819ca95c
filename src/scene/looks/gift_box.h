#pragma once

#include <string_view>

#include "platform/anim/skeleton_data.h"
#include "platform/render/look.h"

namespace game::scene::looks {

// The gift box of the gift panel: it sways while "idle"; "open" shakes it harder and harder
// until the lid flies off, three seconds before the animation's end.
inline constexpr std::string_view kGiftBoxLook = "gift_box";
const platform::SkeletonData& giftBoxSkeleton();

void addGiftBoxLook(platform::Looks& looks);

}  // namespace game::scene::looks

#pragma once

#include <string_view>

#include "platform/anim/skeleton_data.h"
#include "platform/render/look.h"

namespace game::scene {

// The hair salon's tools, drawn over a baby figure of the same size: scissors snipping
// round its head ("hair_cut") or a dryer blowing at it ("hair_dry").
inline constexpr std::string_view kSalonLook = "figure_salon";

const platform::SkeletonData& salonSkeleton();
void addSalonLook(platform::Looks& looks);

}  // namespace game::scene

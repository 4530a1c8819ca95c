#pragma once

#include <array>
#include <string_view>

#include "platform/math/vec.h"
#include "platform/render/look.h"

namespace game::scene {

// The looks of the animated figures. Each poses its figure from the animation its object's
// skeleton plays and how far it has got.
inline constexpr std::string_view kBabyLook = "figure_baby";
inline constexpr std::string_view kParentLook = "figure_parent";
inline constexpr std::string_view kRiderLook = "figure_rider";
inline constexpr std::string_view kBossLook = "figure_boss";
inline constexpr std::string_view kThiefLook = "figure_thief";
inline constexpr std::string_view kDogLook = "figure_dog";

// The parents' skeleton data by family, in the order of the themed families (normal,
// Halloween, Noel, New Year); a parent look dresses its figure by its data's name.
inline constexpr std::array<std::string_view, 4> kParentSkeletons = {
    "parent", "parent_halloween", "parent_noel", "parent_newyear"};

// Every figure stays within this many of its own units of its origin, in the board plane,
// head towards the object's forward.
inline constexpr platform::Vec2 kFigureHalf{0.5f, 0.5f};
// Crying, a figure's tears fly out sideways as far as this.
inline constexpr platform::Vec2 kCryingHalf{1.0f, 0.5f};

void registerFigureLooks(platform::Looks& looks);

}  // namespace game::scene

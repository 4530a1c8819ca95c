#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine_types.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_data.h"
#include "screens/themed_family.h"

namespace game::scene {

// The animated figures of the board: the baby at a finish, a parent standing or riding in
// a car, the boss, the thief and the dog.
enum class FigureKind { Baby, Parent, Rider, Boss, Thief, Dog };

// The kind of figure drawn by a look, if any is.
std::optional<FigureKind> figureWithLook(std::string_view look);

// What a kind of figure can play. Parents and riders share the normal family's data
// until a themed family is chosen.
const platform::SkeletonData& figureSkeleton(FigureKind kind);

// The parents' data of one themed family, and all four in the order the skin changers
// keep them: Halloween, Noel, New Year, then the normal family.
const platform::SkeletonData& parentSkeleton(TYPE_ITEM_SPECIAL family);
const std::array<const platform::SkeletonData*, 4>& parentSkeletonAssets();

// The animation a figure of this kind starts with, looping: "1" for a baby (the first
// outfit), "idle" for the others.
const std::string& restingAnimation(FigureKind kind);

// Makes a child of `parent` named `name` that draws the figure at `scale` of its own
// units (the figure spans one unit across), with its skeleton, the kind's data playing its
// resting animation, and a renderer.
GameObject& addFigure(GameObject& parent, FigureKind kind, std::string name, float scale);

// Makes a screen widget show the figure: its skeleton with the kind's data playing its
// resting animation, drawn by the kind's look in the widget's rectangle. Returns the
// skeleton.
platform::SkeletonAnimation& addScreenFigure(GameObject& widget, FigureKind kind);

// Lets the themed families dress a parent: `holder` gets the skin changer of a board figure
// (a screen figure's when `on_screen`) over `ske`, holding the four families' data.
void addParentSkins(GameObject& holder, platform::SkeletonAnimation& ske, bool on_screen);

}  // namespace game::scene

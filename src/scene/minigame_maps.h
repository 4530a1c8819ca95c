#pragma once

// The minigame's five picture maps: what each is called, where its baby hides in each rank
// and what stands in front of it there, and the sprites that paint them.
#include <array>
#include <string>

#include "platform/math/vec.h"
#include "platform/render/painter.h"
#include "scene/minigame_art.h"

namespace platform {
class Sprites;
class Looks;
}  // namespace platform

namespace game::scene {

// Maps are painted for the whole 540 x 960 picture; places are its pixels, origin top left.
inline constexpr platform::Vec2 kMapSize{540, 960};

// One hiding place, in picture pixels: the touch target around the baby, the baby's box,
// and the prop it hides behind. The map paints the prop under the baby; the part of it in
// `cover` is painted again over the baby, so the baby peeks out from behind it.
struct HidingPlace {
    platform::Vec2 centre;  // of the touch target
    platform::Vec2 target;  // its size
    platform::Vec2 baby;    // the centre of the baby's box
    float baby_size;
    platform::Rect cover;
    void (*prop)(const art::Pen&);
};

struct MinigameMap {
    std::string name;    // shown on its list button
    std::string sprite;  // the whole picture; "<sprite>_cover_<rank>" is a cover
    std::array<HidingPlace, 3> places;
};

const std::array<MinigameMap, 5>& minigameMaps();
// The sprite of the part of rank `rank`'s prop drawn over its baby.
std::string coverSprite(const MinigameMap& map, int rank);

// The maps, their props and the list's buttons and stars.
void addMinigameSprites(platform::Sprites& sprites);

// The guide who shows the player round: "1" says hello, "animation" looks about with a
// magnifying glass, "2" cheers.
inline constexpr const char* kGuideLook = "figure_guide";
void addGuideLook(platform::Looks& looks);

}  // namespace game::scene

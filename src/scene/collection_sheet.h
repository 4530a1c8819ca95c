#pragma once

#include <vector>

#include "platform/render/painter.h"
#include "platform/render/render_target.h"

namespace game::scene {

// The whole collection side by side at the size of a shop tile: the 21 baby outfits, the
// 15 houses and the parents of the four families, each numbered as the shop numbers it.
struct CollectionSheet {
    static constexpr int kTile = 90;  // pixels across one item's picture
    platform::Vec2 size;
    // One square per item, in the order of their numbers; parents in the order of the
    // themed families (normal, Halloween, Noel, New Year).
    std::vector<platform::Rect> outfits, houses, parents;
};

CollectionSheet collectionSheetLayout();

// Draws one frame of the sheet onto `target`, which must be `collectionSheetLayout().size`.
void drawCollectionSheet(platform::RenderTarget& target);

}  // namespace game::scene

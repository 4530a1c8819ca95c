#pragma once

#include "core/engine_types.h"

namespace game {
class ItemPicture;
}

namespace game::scene {

// Makes `widget` a collection item's picture: a baby for outfits and a house for houses,
// each filling the widget's box as a shop tile does, showing outfit 0 to start with. Call
// `show(kind, id)` on the result to change the item. The UI
// system's looks must hold the figure and house looks (buildScreens registers them).
ItemPicture& addItemPicture(GameObject& widget);

}  // namespace game::scene

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/engine_types.h"
#include "core/item_codes.h"
#include "platform/scene/component.h"

namespace platform {
class LookGraphic;
class SkeletonAnimation;
}  // namespace platform

namespace game {

// One collection item on a screen, at whatever size its widget has: baby outfit n is the
// baby playing animation n + 1, house n the first slot's picture of that house. The shop,
// the gift panel, the spin wheel and the suggestion show their items through one of these,
// made by scene::addItemPicture (src/scene/item_pictures.h), and switch it with `show`
// (a gift's kind code converts: static_cast<ItemKind>(type_free_item_receive)).
class ItemPicture : public platform::Component {
  public:
    GameObject* baby = nullptr;                // child showing outfits, with its skeleton
    GameObject* house = nullptr;               // child showing houses, with its look
    std::vector<std::string> list_house_look;  // look of house n, by id

    // Shows item `id` of `kind`. An item the collection does not have is logged and
    // shows nothing, rather than another item.
    void show(ItemKind kind, std::int32_t id);
    // The item shown; id -1 while nothing is.
    ItemKind kind() const { return kind_; }
    std::int32_t id() const { return id_; }

  private:
    ItemKind kind_ = ItemKind::Outfit;
    std::int32_t id_ = -1;
};

}  // namespace game

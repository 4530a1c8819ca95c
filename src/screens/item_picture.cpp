/*
 * Shows one item by switching on the child for its kind once the item has been applied to it, and
 * hides both children when that fails.
 */
#include "screens/item_picture.h"

#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/look_graphic.h"

namespace game {

void ItemPicture::show(ItemKind kind, std::int32_t id) {
    kind_ = kind;
    // Cleared first and set again only after success, so a failed call leaves no stale id behind.
    id_ = -1;
    bool shown = false;
    if (kind == ItemKind::Outfit && baby && id >= 0) {
        auto* skeleton = baby->getComponent<platform::SkeletonAnimation>();
        // Animation names count from 1, so outfit 0 plays "1"; a false result counts as not shown.
        shown = skeleton && skeleton->setAnimation(0, std::to_string(id + 1), true);
    } else if (kind == ItemKind::House && house && id >= 0 &&
               static_cast<size_t>(id) < list_house_look.size()) {
        if (auto* look = house->getComponent<platform::LookGraphic>()) {
            look->look = list_house_look[static_cast<size_t>(id)];
            shown = true;
        }
    }
    if (baby) baby->setActive(shown && kind == ItemKind::Outfit);
    if (house) house->setActive(shown && kind == ItemKind::House);
    if (!shown) {
        platform::log::warning("item picture: no item " + std::to_string(id) + " of kind " +
                               std::to_string(static_cast<int>(kind)));
        return;
    }
    id_ = id;
}

}  // namespace game

#include "pickups/control_baby.h"

namespace game {

void Control_baby::setItemNeed(const std::vector<std::string>& needs) {
    item_need = needs;
    if (cloud) cloud->setActive(!needs.empty());
}

void Control_baby::hide_item(int item) {
    if (item >= 0 && item < static_cast<int>(list_item.size()) &&
        list_item[static_cast<size_t>(item)])
        list_item[static_cast<size_t>(item)]->setActive(false);
    for (GameObject* icon : list_item)
        if (icon && icon->activeSelf()) return;
    if (cloud) cloud->setActive(false);
}

}  // namespace game

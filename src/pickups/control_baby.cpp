#include "pickups/control_baby.h"

namespace game {

void Control_baby::setItemNeed(const std::vector<std::string>& needs) {
    item_need = needs;
    if (cloud) cloud->setActive(!needs.empty());
}

}  // namespace game

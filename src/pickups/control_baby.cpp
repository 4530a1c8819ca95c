#include "pickups/control_baby.h"

#include "core/text.h"

namespace game {

namespace {

GameObject* iconFor(const std::vector<GameObject*>& icons, int type) {
    if (type < 0 || type >= static_cast<int>(icons.size())) return nullptr;
    return icons[static_cast<size_t>(type)];
}

}  // namespace

void Control_baby::setItemNeed(const std::vector<std::string>& needs) {
    item_need = needs;
    if (cloud) cloud->setActive(true);
    std::vector<float> offsets = CalculatePos(static_cast<int>(needs.size()));
    for (GameObject* icon : list_item)
        if (icon) icon->setActive(false);
    // A need beyond the bubble's three places, or an unknown type, shows no icon.
    for (size_t k = 0; k < needs.size() && k < offsets.size(); ++k) {
        auto type = parseInt(needs[k]);
        GameObject* icon = type ? iconFor(list_item, *type) : nullptr;
        if (!icon) continue;
        icon->setActive(true);
        icon->transform().setLocalPosition({offsets[k], 0, 0});
    }
}

void Control_baby::hide_item(int item) {
    if (GameObject* icon = iconFor(list_item, item)) icon->setActive(false);
    for (GameObject* icon : list_item)
        if (icon && icon->activeSelf()) return;
    hide_cloud();
}

void Control_baby::hide_cloud() {
    if (cloud) cloud->setActive(false);
}

std::vector<float> Control_baby::CalculatePos(int length) {
    switch (length) {
        case 1:
            return {0};
        case 2:
            return {-0.4f, 0.4f};
        case 3:
            return {-0.7f, 0, 0.7f};
        default:
            return {};
    }
}

}  // namespace game

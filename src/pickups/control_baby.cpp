#include "pickups/control_baby.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"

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
    fitNeighbourClouds();
}

namespace {

// Room around the outermost icon's centre, and the bubble's half height.
constexpr float kCloudMargin = 0.34f;
constexpr float kCloudHalfHeight = 0.3f;
// Space left between two bubbles side by side, in board units, and the smallest a bubble
// may become before its icons are too small to read.
constexpr float kCloudGap = 0.06f;
constexpr float kSmallestCloud = 0.5f;

}  // namespace

Vec2 Control_baby::cloudExtent() const {
    float reach = 0;
    for (GameObject* icon : list_item)
        if (icon && icon->activeSelf())
            reach = std::max(reach, std::abs(icon->transform().localPosition().x));
    return {reach + kCloudMargin, kCloudHalfHeight};
}

void Control_baby::fitNeighbourClouds() const {
    Transform* row = transform().parent();
    if (!row) return;
    std::vector<const Control_baby*> shown;
    for (Transform* child : row->children()) {
        const auto* baby = child->gameObject().getComponent<Control_baby>();
        if (baby && baby->cloud && baby->cloud->activeInHierarchy()) shown.push_back(baby);
    }
    for (const Control_baby* a : shown) {
        float scale = 1;
        Vec3 pa = a->cloud->transform().position();
        Vec2 ea = a->cloudExtent();
        for (const Control_baby* b : shown) {
            if (a == b) continue;
            Vec3 pb = b->cloud->transform().position();
            Vec2 eb = b->cloudExtent();
            if (std::abs(pa.z - pb.z) >= ea.y + eb.y) continue;  // one above the other
            // Both shrink by the same factor about their own centres until they part.
            float room = std::abs(pa.x - pb.x) - kCloudGap;
            scale = std::min(scale, std::max(room, 0.0f) / (ea.x + eb.x));
        }
        scale = std::max(scale, kSmallestCloud);
        a->cloud->transform().setLocalScale({scale, scale, scale});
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

/*
 * Gathers the children that hold a place in the row, then rewrites just their horizontal anchors
 * as fractions of the parent's width.
 */
#include "platform/ui/row_layout.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void RowLayout::arrange() {
    std::vector<RectTransform*> shown;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        bool placed = object.activeSelf() ||
                      std::find(keep_place.begin(), keep_place.end(), &object) != keep_place.end();
        if (!placed || object.destroyed()) continue;
        if (auto* rect = object.getComponent<RectTransform>()) shown.push_back(rect);
    }
    if (shown.empty()) return;
    const float share = 1.0f / static_cast<float>(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        // The middle of share i: three children land at 1/6, 1/2 and 5/6. Equal anchors leave the
        // width to `size` alone.
        float x = share * (static_cast<float>(i) + 0.5f);
        shown[i]->anchor_min.x = shown[i]->anchor_max.x = x;
    }
}

}  // namespace platform

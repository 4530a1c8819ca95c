/*
 * Turns the shared family marker into a list index and restarts the skeleton on that entry's data.
 */
#include "screens/change_skin_parent.h"

#include "core/common.h"
#include "platform/anim/skeleton_animation.h"

namespace game {

size_t parentAssetIndex(const std::string& skin_parent) {
    if (skin_parent.empty()) return 3;
    if (skin_parent == "HALO") return 0;
    if (skin_parent == "NOEL") return 1;
    return 2;
}

void changeSkinParent::ChangeUpdateSkin() {
    size_t i = parentAssetIndex(common::skin_parent);
    // A missing skeleton, short list or null entry leaves the current clothes on.
    if (!ske || i >= list_asset.size() || !list_asset[i]) return;
    ske->skeleton_data = list_asset[i];
    ske->initialize(true);
}

}  // namespace game

/*
 * Start finds the board's camera, subscribes to banner changes and applies the current height at
 * once. Later changes run the same handler, which works from base_y, so offsets never pile up.
 */
#include "screens/banner_clearance.h"

#include <algorithm>

#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "services/advertisements.h"

namespace game {

void BannerClearance::start() {
    if (GameObject* camera = scene().find(board_camera_name))
        board_camera_ = camera->getComponent<platform::Camera>();
    Advertisements* ads = Advertisements::Instance();
    if (ads) ads->banner_changed.connect(weakAs(this), &BannerClearance::onBannerChanged);
    onBannerChanged(ads ? ads->bannerHeight() : 0);
}

void BannerClearance::onBannerChanged(float height) {
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, base_y + height, p.z});
    if (!board_camera_) return;
    // Scaled about its top edge, the board's bottom edge comes to rest just over the row.
    const float screen = platform::Canvas::kReferenceSize.y;
    const float clear = (base_y + height + row_height / 2 + gap) / screen;
    // With the top at 0.9, the bottom at 0.2 and clear at 0.34, the scale is 0.56 / 0.7 = 0.8, and
    // the bottom edge lands on 0.34.
    const float scale =
        std::min(1.0f, (board_top - clear) / std::max(board_top - board_bottom, 1e-3f));
    board_camera_->viewport = {(1 - scale) / 2, board_top * (1 - scale), scale, scale};
}

}  // namespace game

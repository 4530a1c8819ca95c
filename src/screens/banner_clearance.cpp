#include "screens/banner_clearance.h"

#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "services/advertisements.h"

namespace game {

void BannerClearance::lateUpdate() {
    Advertisements* ads = Advertisements::Instance();
    float lift = ads ? ads->bannerHeight() : 0;
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, base_y + lift, p.z});
}

}  // namespace game

/*
 * Looks up the skeleton component on its own object once, at start.
 */
#include "obstacles/auto_change_baby.h"
#include "platform/scene/game_object.h"

namespace game {

void AutoChangeBaby::start() {
    ske = getComponent<platform::SkeletonAnimation>();
    spineAnimationState = ske;
}

}  // namespace game

#include "obstacles/auto_change_baby.h"

namespace game {

void AutoChangeBaby::start() {
    ske = getComponent<platform::SkeletonAnimation>();
    spineAnimationState = ske;
}

}  // namespace game

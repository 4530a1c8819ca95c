/*
 * Projects scripted finger steps from the board onto the screen and queues one entry for each, so
 * the order of the push calls is the order of the touches.
 */
#include "touch_feed.h"

#include "level/game_controller.h"
#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace app {

void TouchFeed::push(const FingerStep& step) {
    using Phase = FingerStep::Phase;
    if (step.phase == Phase::Lifted) {
        // A lifted finger still queues an empty entry, which keeps its place between two drags.
        source_.push({});
        return;
    }
    platform::Vec2 screen;
    if (auto* camera = gc_.MainCam ? gc_.MainCam->getComponent<platform::Camera>() : nullptr) {
        // Board points have no height, so they are projected from the plane y = 0.
        platform::Vec3 p =
            camera->worldToScreenPoint({step.at.x, 0, step.at.z}, engine_.screenSize());
        screen = {p.x, p.y};
    }
    platform::TouchPhase phase = step.phase == Phase::Began   ? platform::TouchPhase::Began
                                 : step.phase == Phase::Moved ? platform::TouchPhase::Moved
                                 : step.phase == Phase::Stationary
                                     ? platform::TouchPhase::Stationary
                                     : platform::TouchPhase::Ended;
    source_.push({true, screen, phase});
}

}  // namespace app

#pragma once

#include "core/engine_types.h"
#include "platform/math/vec.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_service.h"

namespace game {

// Pickups hover along their own local z, the board's up direction on screen.
inline platform::Tween& localMoveZ(platform::TweenService& tweens, Transform& t, float z,
                                   float duration) {
    return tweens.to(
        &t.gameObject(), [&t] { return t.localPosition().z; },
        [&t](float v) {
            Vec3 p = t.localPosition();
            p.z = v;
            t.setLocalPosition(p);
        },
        z, duration);
}

}  // namespace game

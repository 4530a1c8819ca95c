#pragma once

#include <limits>

#include "core/engine_types.h"
#include "platform/math/vec.h"
#include "platform/physics/raycast_hit.h"

namespace game {

inline constexpr float kUnlimitedRay = std::numeric_limits<float>::infinity();

// Casts the ray from `camera` (an object with a Camera) through a screen point against the
// layers of `layer_mask`. False without a camera, a physics world or a hit.
bool touchRaycast(Engine& engine, GameObject* camera, Vec2 screen, float max_distance,
                  int layer_mask, platform::RaycastHit& hit);

}  // namespace game

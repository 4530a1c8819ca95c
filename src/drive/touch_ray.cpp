/*
 * Turns a screen point into a world ray through a camera's lens and asks the physics world what it
 * meets, answering through `hit` and the return value.
 */
#include "drive/touch_ray.h"

#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace game {

bool touchRaycast(Engine& engine, GameObject* camera, Vec2 screen, float max_distance,
                  int layer_mask, platform::RaycastHit& hit) {
    auto* lens = camera ? camera->getComponent<platform::Camera>() : nullptr;
    auto* world = platform::PhysicsWorld::of(engine);
    // On this path `hit` is not written.
    if (!lens || !world) return false;
    platform::Ray ray = lens->screenPointToRay(screen, engine.screenSize());
    return world->raycast(ray.origin, ray.direction, max_distance, hit, layer_mask);
}

}  // namespace game

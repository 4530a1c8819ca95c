/*
 * Plain record a ray cast fills in; its pointers start null and own nothing.
 */
#pragma once

#include "platform/math/vec.h"

namespace platform {

class Collider;
class GameObject;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
};

}  // namespace platform

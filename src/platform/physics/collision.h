#pragma once

#include <vector>

#include "platform/math/vec.h"

namespace platform {

class Collider;
class GameObject;

// One point where two colliders touch, seen from the object receiving the callback.
struct ContactPoint {
    Vec3 point;
    // Points from the other object towards this one.
    Vec3 normal;
    // Negative while the shapes overlap.
    float separation = 0;
};

// What a contact callback learns about the other side. The pointers stay valid for the
// rest of the frame, even if the other object is destroyed meanwhile.
struct Collision {
    GameObject* gameObject = nullptr;
    Collider* collider = nullptr;
    // Empty when the contact ended.
    std::vector<ContactPoint> contacts;
    // The other object's velocity relative to this one as the step began.
    Vec3 relative_velocity;
};

}  // namespace platform

#pragma once

#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace platform {

// The shape an object occupies for contacts and ray casts.
class Collider : public Component {
public:
    bool is_trigger = false;
};

class BoxCollider : public Collider {
public:
    Vec3 size = Vec3::one();
    Vec3 center;
};

}  // namespace platform

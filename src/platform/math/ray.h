#pragma once

#include "platform/math/vec.h"

namespace platform {

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 point(float distance) const { return origin + direction * distance; }
};

}  // namespace platform

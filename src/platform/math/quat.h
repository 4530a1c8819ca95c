#pragma once

#include "platform/math/vec.h"

namespace platform {

// Unit quaternion. Euler angles are in degrees and applied in the order Z, then X, then Y
// (roll, pitch, yaw), so that a yaw alone turns a car on the board.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
    static Quat angleAxis(float degrees, Vec3 axis);
    // The rotation that turns direction `from` into direction `to`.
    static Quat fromToRotation(Vec3 from, Vec3 to);
    // The rotation whose forward (+z) looks along `forward`, keeping `up` as near as possible.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());

    Vec3 eulerAngles() const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;

    friend Quat operator*(Quat a, Quat b);
    friend Vec3 operator*(Quat q, Vec3 v);
    friend bool operator==(Quat a, Quat b) = default;
};

Quat slerp(Quat a, Quat b, float t);
// The angle in degrees between two rotations.
float angle(Quat a, Quat b);

}  // namespace platform

/*
 * Small value types for points and directions, with the arithmetic that the rotation and ray code
 * builds on. Operations return new values, apart from the compound assignments, which change the
 * left side.
 */
#pragma once

#include <cmath>

namespace platform {

struct Vec2 {
    float x = 0, y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vec3 operator*(float s, Vec3 a) { return a * s; }
    friend Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    friend bool operator==(Vec3 a, Vec3 b) = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrLength() const { return x * x + y * y + z * z; }
    // Vectors no longer than 1e-6 become zero instead of being divided by almost nothing.
    // Quat::lookRotation() relies on this when it tests for a zero length.
    Vec3 normalized() const {
        float l = length();
        return l > 1e-6f ? *this / l : Vec3{};
    }
};

inline Vec3 scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order of the arguments sets the sign: right x up gives forward, and up x right gives its
// opposite.
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}
// t is not clamped: from 0 to 10, a t of 1.5 gives 15.
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Moves `current` towards `target` by at most `max_step`, never overshooting.
inline Vec3 moveTowards(Vec3 current, Vec3 target, float max_step) {
    Vec3 d = target - current;
    float len = d.length();
    // Returning the target itself lands on it exactly, without rounding. From x = 0 towards x = 10
    // with a step of 3 the result is 3; from x = 8 it is 10. The zero test prevents a division by
    // zero when max_step is negative.
    if (len <= max_step || len == 0.0f) return target;
    return current + d / len * max_step;
}

}  // namespace platform

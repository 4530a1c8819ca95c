/*
 * Builds, combines and takes apart rotations stored as quaternions. Degrees are turned into
 * half-angle radians on the way in and back into degrees on the way out. The formulas expect unit
 * quaternions, so results that may drift from unit length are normalized before they are returned.
 * Directions without a usable length and the near-parallel cases get branches of their own,
 * because the general formulas would divide by almost zero there.
 */
#include "platform/math/quat.h"

#include <algorithm>
#include <numbers>

namespace platform {
namespace {
constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;

float normalizeAngle(float deg) {
    float a = std::fmod(deg, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360: -0.000001 does, and becomes 0 here,
    // which keeps the result below 360.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}
}  // namespace

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Gives the same result as q * v * inverse(q) with two cross products; it holds only for a unit q.
Vec3 operator*(Quat q, Vec3 v) {
    Vec3 u{q.x, q.y, q.z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * q.w + cross(u, t);
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(Vec3 d) {
    Quat qx = angleAxis(d.x, Vec3::right());
    Quat qy = angleAxis(d.y, Vec3::up());
    Quat qz = angleAxis(d.z, Vec3::forward());
    return qy * qx * qz;
}

Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): R = Ry * Rx * Rz.
    float sinx = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinx = std::clamp(sinx, -1.0f, 1.0f);
    float ex, ey, ez;
    // Within about 0.26 degrees of straight up or down, yaw and roll turn about the same axis and
    // cannot be told apart, so roll is set to 0 and yaw carries the whole turn.
    if (std::fabs(sinx) > 0.99999f) {
        ex = std::copysign(90.0f, sinx);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ey = -ey;
        ez = 0;
    } else {
        ex = std::asin(sinx) * kRad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return {normalizeAngle(ex), normalizeAngle(ey), normalizeAngle(ez)};
}

Quat Quat::normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-9f) return identity();
    return {x / l, y / l, z / l, w / l};
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
    Vec3 f = from.normalized(), t = to.normalized();
    float d = dot(f, t);
    if (d >= 1.0f - 1e-6f) return identity();
    // Opposite directions have no single turning axis, so one perpendicular to f is chosen, using
    // up when f lies along right.
    if (d <= -1.0f + 1e-6f) {
        Vec3 axis = cross(Vec3::right(), f);
        if (axis.sqrLength() < 1e-6f) axis = cross(Vec3::up(), f);
        return angleAxis(180.0f, axis);
    }
    Vec3 c = cross(f, t);
    // This sum points at the half angle, so no trigonometry is needed. For directions 90 degrees
    // apart, c has length 1 and w is 1, which normalizes to 0.71, the cosine of 45 degrees.
    return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f.sqrLength() == 0) return identity();
    Vec3 r = cross(up, f).normalized();
    // With up along the view direction there is no sideways axis to build from, so up is ignored.
    if (r.sqrLength() == 0) return fromToRotation(Vec3::forward(), f);
    Vec3 u = cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by a root taken from a component that is large enough. Looking along +x
    // with up +y gives a trace of 1, s = 2.83 and y = w = 0.71, a yaw of 90 degrees.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat slerp(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(theta) approaches zero, so a straight blend replaces the
    // division by it.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
               a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float angle(Quat a, Quat b) {
    // The absolute value treats q and -q as equal, and the cap at 1 below keeps rounding from
    // giving acos a NaN.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

}  // namespace platform

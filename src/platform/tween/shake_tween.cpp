#include "platform/tween/shake_tween.h"

#include <cmath>
#include <numbers>

#include "platform/loop/random.h"

namespace platform {
namespace {

// Bounds the work of a shake given an absurd length.
constexpr double kMaxShakePoints = 10000;

// A random unit direction using only the axes `axes` marks with 1 (zero when none).
Vec3 randomDirection(Random& random, Vec3 axes) {
    if (axes.sqrLength() == 0) return {};
    for (int attempt = 0; attempt < 16; ++attempt) {
        Vec3 v{axes.x * random.range(-1.0f, 1.0f), axes.y * random.range(-1.0f, 1.0f),
               axes.z * random.range(-1.0f, 1.0f)};
        float length = v.length();
        // Inside the unit ball, so every direction is equally likely.
        if (length > 0.05f && length <= 1) return v / length;
    }
    return axes.x != 0 ? Vec3::right() : axes.y != 0 ? Vec3::up() : Vec3::forward();
}

// `from` turned by `degrees` towards a random direction across it, within the same axes.
Vec3 turned(Random& random, Vec3 from, float degrees, Vec3 axes) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    Vec3 side = randomDirection(random, axes);
    // Along a single axis nothing lies across `from` (side is zero): only the sense can
    // change, and a turn under 90 degrees reverses it.
    side = (side - from * dot(from, side)).normalized();
    Vec3 out = from * std::cos(radians) + side * std::sin(radians);
    out = out.normalized();
    return out.sqrLength() == 0 ? from : out;
}

}  // namespace

std::vector<Vec3> shakeOffsets(Random& random, float duration, Vec3 strength, int vibrato,
                               float randomness, bool fade_out) {
    const double wanted = std::floor(static_cast<double>(vibrato) * duration + 1e-3);
    const int points = static_cast<int>(std::clamp(wanted, 1.0, kMaxShakePoints));
    const float turn = std::clamp(randomness, 0.0f, 180.0f);
    const Vec3 axes{strength.x != 0 ? 1.0f : 0.0f, strength.y != 0 ? 1.0f : 0.0f,
                    strength.z != 0 ? 1.0f : 0.0f};

    std::vector<Vec3> offsets{Vec3{}};
    Vec3 direction = randomDirection(random, axes);
    for (int i = 0; i < points; ++i) {
        if (i > 0) direction = turned(random, -direction, random.range(-turn, turn), axes);
        const float fade = fade_out ? static_cast<float>(points - i) / points : 1.0f;
        offsets.push_back(scale(direction, strength) * fade);
    }
    offsets.push_back(Vec3{});
    return offsets;
}

}  // namespace platform

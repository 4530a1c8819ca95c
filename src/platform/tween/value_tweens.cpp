#include "platform/tween/value_tweens.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Whole turns dropped before the angles become a rotation: sines of large angles carry
// rounding errors, and a spin that stopped a hair short of its end would start its next
// spin almost a turn behind.
Vec3 withoutWholeTurns(Vec3 euler) {
    return {std::fmod(euler.x, 360.0f), std::fmod(euler.y, 360.0f), std::fmod(euler.z, 360.0f)};
}

}  // namespace

RotationTween::RotationTween(GameObject* target, Accessor<Quat> rotation, Vec3 end_euler,
                             RotateMode mode, float duration)
    : Tween(target, duration),
      rotation_(std::move(rotation)),
      mode_(mode),
      end_euler_(end_euler),
      end_(Quat::euler(mode == RotateMode::Beyond360 ? withoutWholeTurns(end_euler) : end_euler)) {}

void RotationTween::capture() {
    start_ = rotation_.get();
    start_euler_ = start_.eulerAngles();
}

void RotationTween::apply(float eased, float /*linear*/) {
    if (eased == 0) {
        rotation_.set(start_);
    } else if (eased == 1) {
        rotation_.set(end_);
    } else if (mode_ == RotateMode::Beyond360) {
        rotation_.set(Quat::euler(mix(start_euler_, end_euler_, eased)));
    } else {
        rotation_.set(slerp(start_, end_, eased));
    }
}

JumpTween::JumpTween(GameObject* target, Accessor<Vec3> position, Vec3 end, float power, int jumps,
                     float duration)
    : Tween(target, duration),
      position_(std::move(position)),
      end_(end),
      power_(power),
      jumps_(static_cast<float>(std::max(1, jumps))) {}

void JumpTween::apply(float eased, float linear) {
    // The arcs follow the clock; every arc starts and ends on the ground track.
    const float phase = linear * jumps_;
    const float u = phase - std::floor(phase);
    Vec3 p = mix(start_, end_, eased);
    p.y += power_ * 4 * u * (1 - u);
    position_.set(p);
}

}  // namespace platform

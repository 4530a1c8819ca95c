#pragma once

#include <functional>

#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_service.h"

namespace platform {

// How a tween reads and writes the value it animates.
template <class T>
struct Accessor {
    std::function<T()> get;
    std::function<void(T)> set;
};

// Interpolation that lands exactly on both ends and stays put when they are equal.
inline float mix(float a, float b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
inline Vec3 mix(Vec3 a, Vec3 b, float t) {
    return {mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.z, b.z, t)};
}

// From the value found at the start to a fixed end value.
template <class T>
class ValueTween final : public Tween {
  public:
    ValueTween(GameObject* target, Accessor<T> value, T end, float duration)
        : Tween(target, duration), value_(std::move(value)), end_(end) {}

  private:
    void capture() override { start_ = value_.get(); }
    void apply(float eased, float /*linear*/) override { value_.set(mix(start_, end_, eased)); }

    Accessor<T> value_;
    T start_{};
    T end_;
};

class RotationTween final : public Tween {
  public:
    RotationTween(GameObject* target, Accessor<Quat> rotation, Vec3 end_euler, RotateMode mode,
                  float duration);

  private:
    void capture() override;
    void apply(float eased, float linear) override;

    Accessor<Quat> rotation_;
    RotateMode mode_;
    Vec3 end_euler_;
    Quat end_;
    Vec3 start_euler_;
    Quat start_;
};

// Moves along `jumps` parabolic arcs of height `power` while the ground track eases from the
// start to the end position.
class JumpTween final : public Tween {
  public:
    JumpTween(GameObject* target, Accessor<Vec3> position, Vec3 end, float power, int jumps,
              float duration);

  private:
    void capture() override { start_ = position_.get(); }
    void apply(float eased, float linear) override;

    Accessor<Vec3> position_;
    Vec3 end_;
    float power_;
    float jumps_;
    Vec3 start_;
};

}  // namespace platform

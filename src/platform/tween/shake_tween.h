#pragma once

#include <algorithm>
#include <vector>

#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/tween/value_tweens.h"

namespace platform {

class Random;

// The offsets a shake passes through, evenly spaced in time: zero, one point per change of
// direction, zero again. Each point turns at most `randomness` degrees away from the
// reverse of the one before; with `fade_out` the points shrink linearly towards the end.
std::vector<Vec3> shakeOffsets(Random& random, float duration, Vec3 strength, int vibrato,
                               float randomness, bool fade_out);

inline Vec3 shifted(Vec3 start, Vec3 offset) {
    return start + offset;
}
// A rotation offset is in degrees about the object's own axes.
inline Quat shifted(Quat start, Vec3 offset) {
    return start * Quat::euler(offset);
}

// Runs through fixed offsets around the value found at the start, ending on that value.
template <class T>
class ShakeTween final : public Tween {
  public:
    ShakeTween(GameObject* target, Accessor<T> value, std::vector<Vec3> offsets, float duration)
        : Tween(target, duration), value_(std::move(value)), offsets_(std::move(offsets)) {}

  private:
    void capture() override { start_ = value_.get(); }
    void apply(float eased, float /*linear*/) override {
        if (eased <= 0 || eased >= 1) {
            value_.set(start_);
            return;
        }
        const size_t segments = offsets_.size() - 1;
        const float x = eased * static_cast<float>(segments);
        const size_t k = std::min(static_cast<size_t>(x), segments - 1);
        value_.set(shifted(start_, mix(offsets_[k], offsets_[k + 1], x - static_cast<float>(k))));
    }

    Accessor<T> value_;
    std::vector<Vec3> offsets_;  // at least two: zero at both ends
    T start_{};
};

}  // namespace platform

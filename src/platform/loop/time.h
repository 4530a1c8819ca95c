#pragma once

#include <cstdint>

namespace platform {

// Game time as seen by components. Inside a physics step deltaTime() is the fixed step.
class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;

    double time() const { return time_; }
    float deltaTime() const { return in_fixed_step_ ? kFixedDeltaTime : delta_time_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    double fixedTime() const { return fixed_time_; }
    std::uint64_t frameCount() const { return frame_count_; }
    bool inFixedStep() const { return in_fixed_step_; }

  private:
    friend class Engine;
    double time_ = 0;
    double fixed_time_ = 0;
    float delta_time_ = 0;
    std::uint64_t frame_count_ = 0;
    bool in_fixed_step_ = false;
};

}  // namespace platform

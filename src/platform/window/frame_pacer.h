#pragma once

#include <chrono>

namespace platform {

// Holds a real-time loop to a frame rate and says how long each frame took.
class FramePacer {
  public:
    // Frames never report more than this, so a stall (a dragged window) is not replayed.
    static constexpr double kLongestFrame = 0.25;

    // Sleeps until a frame at `frames_per_second` has passed since the previous call (no
    // more than 60 per second), then returns the seconds since that call.
    double waitForNextFrame(int frames_per_second);

  private:
    using Clock = std::chrono::steady_clock;
    bool started_ = false;
    Clock::time_point last_;
};

}  // namespace platform

#pragma once

namespace platform {

// The phone itself: vibration, screen sleep and the frame-rate cap. Headless runs keep
// the requests so tests can see them.
class Device {
  public:
    virtual ~Device() = default;
    virtual void vibrate() { ++vibrations_; }
    int vibrations() const { return vibrations_; }
    int target_frame_rate = 60;
    bool never_sleep = true;

  private:
    int vibrations_ = 0;
};

}  // namespace platform

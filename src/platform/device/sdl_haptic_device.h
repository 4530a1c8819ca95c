#pragma once

#include <memory>

#include "platform/device/device.h"

namespace platform {

// The real phone or gamepad: a vibration request rumbles the first haptic device SDL finds
// and still counts like the headless device. Without one (a desktop, a headless run) it
// only counts.
class SdlHapticDevice final : public Device {
  public:
    SdlHapticDevice();
    ~SdlHapticDevice() override;
    SdlHapticDevice(const SdlHapticDevice&) = delete;
    SdlHapticDevice& operator=(const SdlHapticDevice&) = delete;

    void vibrate() override;
    bool rumbles() const { return haptic_ != nullptr; }
    // Rumbles actually started; stays 0 without a haptic device.
    int rumbles_played() const { return rumbles_played_; }

  private:
    struct Haptic;
    std::unique_ptr<Haptic> haptic_;
    bool subsystem_ = false;
    int rumbles_played_ = 0;
};

}  // namespace platform

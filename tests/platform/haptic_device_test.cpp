// The window's device: it counts every vibration like the headless one, and rumbles only
// where SDL found a haptic device that can.
#include <gtest/gtest.h>

#include "platform/device/sdl_haptic_device.h"
#include "platform/loop/engine.h"

namespace platform {
namespace {

TEST(HapticDevice, CountsEveryVibrationAndRumblesOnlyWithAHapticDevice) {
    SdlHapticDevice device;
    Engine engine;
    engine.setDevice(&device);
    engine.device().vibrate();
    engine.device().vibrate();
    EXPECT_EQ(device.vibrations(), 2);
    EXPECT_EQ(device.rumbles_played(), device.rumbles() ? 2 : 0);
}

}  // namespace
}  // namespace platform

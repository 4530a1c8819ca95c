/*
 * Opens the first haptic device that can rumble and plays one fixed buzz on it per vibration
 * request. The constructor goes from library to subsystem to device, and a failure at any stage
 * leaves haptic_ null, so vibrate() then just counts.
 */
#include "platform/device/sdl_haptic_device.h"

#include <string>

#include "platform/log/log.h"
#include "platform/window/sdl_library.h"

namespace platform {

namespace {

// A short, firm buzz: felt in the hand, over before the lose panel comes up.
constexpr float kStrength = 0.8f;
constexpr Uint32 kLengthMs = 400;

}  // namespace

struct SdlHapticDevice::Haptic {
    explicit Haptic(SDL_Haptic* d) : device(d) {}
    ~Haptic() { sdl().haptic_close(device); }
    Haptic(const Haptic&) = delete;
    Haptic& operator=(const Haptic&) = delete;
    SDL_Haptic* device;
};

SdlHapticDevice::SdlHapticDevice() {
    if (!sdl().library.ok()) {
        log::info("no haptic support (" + sdl().library.error() + "); vibration is counted only");
        return;
    }
    if (sdl().init_sub_system(SDL_INIT_HAPTIC) != 0) {
        log::info(std::string("no haptic support (") + sdl().get_error() +
                  "); vibration is counted only");
        return;
    }
    // Kept apart from haptic_, because the subsystem needs its quit even when no device was found.
    subsystem_ = true;
    for (int i = 0; i < sdl().num_haptics(); ++i) {
        SDL_Haptic* device = sdl().haptic_open(i);
        if (!device) continue;
        if (sdl().haptic_rumble_supported(device) == SDL_TRUE &&
            sdl().haptic_rumble_init(device) == 0) {
            haptic_ = std::make_unique<Haptic>(device);
            log::info(std::string("vibration rumbles ") +
                      (sdl().haptic_name(i) ? sdl().haptic_name(i) : "a haptic device"));
            return;
        }
        // A device that cannot rumble is released before the next one is tried.
        sdl().haptic_close(device);
    }
}

SdlHapticDevice::~SdlHapticDevice() {
    // Closed by hand, since the member would otherwise be destroyed only after the subsystem had
    // quit.
    haptic_.reset();
    if (subsystem_) sdl().quit_sub_system(SDL_INIT_HAPTIC);
}

void SdlHapticDevice::vibrate() {
    Device::vibrate();
    if (haptic_ && sdl().haptic_rumble_play(haptic_->device, kStrength, kLengthMs) == 0)
        ++rumbles_played_;
}

}  // namespace platform

/*
 * Picks the first haptic device that can rumble, once, in the constructor, and plays a fixed buzz
 * on it for each vibration request. A device plugged in later is not picked up. haptic_ stays null
 * when no device qualifies, and vibrate then only counts.
 */
#include "platform/device/sdl_haptic_device.h"

#include <SDL.h>

#include <string>

#include "platform/log/log.h"

namespace platform {

namespace {

// A short, firm buzz: felt in the hand, over before the lose panel comes up.
constexpr float kStrength = 0.8f;
constexpr Uint32 kLengthMs = 400;

}  // namespace

// Owns the open device; copying is barred so that it is closed once.
struct SdlHapticDevice::Haptic {
    explicit Haptic(SDL_Haptic* d) : device(d) {}
    ~Haptic() { SDL_HapticClose(device); }
    Haptic(const Haptic&) = delete;
    Haptic& operator=(const Haptic&) = delete;
    SDL_Haptic* device;
};

SdlHapticDevice::SdlHapticDevice() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        log::info(std::string("no haptic support (") + SDL_GetError() +
                  "); vibration is counted only");
        return;
    }
    subsystem_ = true;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        // SDL needs rumble initialised before it can play, so a device that opens but fails here
        // is closed and the next one tried.
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            haptic_ = std::make_unique<Haptic>(device);
            log::info(std::string("vibration rumbles ") +
                      (SDL_HapticName(i) ? SDL_HapticName(i) : "a haptic device"));
            return;
        }
        SDL_HapticClose(device);
    }
}

SdlHapticDevice::~SdlHapticDevice() {
    // The device must close before its subsystem quits; left to the member's own destruction, it
    // would close afterwards.
    haptic_.reset();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHapticDevice::vibrate() {
    Device::vibrate();
    if (haptic_ && SDL_HapticRumblePlay(haptic_->device, kStrength, kLengthMs) == 0)
        ++rumbles_played_;
}

}  // namespace platform

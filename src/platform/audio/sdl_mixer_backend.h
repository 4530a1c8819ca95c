#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"

namespace platform {

// Opens the sound device through SDL_mixer; null with the reason in `error` when it cannot.
std::unique_ptr<AudioBackend> openSdlMixerBackend(std::string* error);

}  // namespace platform

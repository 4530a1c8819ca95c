/*
 * Opens the sound device when asked for it and falls back to the null backend, so callers get a
 * backend object for either kind and need no null check.
 */
#include "platform/audio/audio_backend.h"

#include <string>

#include "platform/audio/null_audio_backend.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/log/log.h"

namespace platform {

std::unique_ptr<AudioBackend> createAudioBackend(AudioBackendKind kind) {
    if (kind == AudioBackendKind::SdlMixer) {
        std::string error;
        if (auto device = openSdlMixerBackend(&error)) return device;
        log::warning("sound is off for this run: " + error);
    }
    return std::make_unique<NullAudioBackend>();
}

}  // namespace platform

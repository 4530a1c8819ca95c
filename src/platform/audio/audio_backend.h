#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"

namespace platform {

// One sounding clip, as the backend that started it knows it. A voice that has ended or
// was replaced stays harmless: stopping it does nothing and it no longer plays.
using Voice = std::uint64_t;
inline constexpr Voice kNoVoice = 0;

// Where sound goes. Looping clips are music: one at a time, on a channel of their own, so
// effects never cut them off; effects share the remaining channels.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // `volume` in [0, 1]. Returns kNoVoice when nothing could start.
    virtual Voice play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
    virtual void stop(Voice voice) = 0;
    virtual bool isPlaying(Voice voice) const = 0;
};

enum class AudioBackendKind { SdlMixer, Null };

// The sound device, or the null backend: a device that cannot be opened is reported in
// one log line and the game plays on silently.
std::unique_ptr<AudioBackend> createAudioBackend(AudioBackendKind kind);

}  // namespace platform

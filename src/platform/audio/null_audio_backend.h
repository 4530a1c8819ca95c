#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace platform {

// Plays nothing and remembers every request, so headless runs and tests can hear the game.
// Without a clock a voice sounds until it is stopped or its music channel is taken.
class NullAudioBackend : public AudioBackend {
  public:
    struct Played {
        std::string clip;
        bool loop = false;
        bool operator==(const Played&) const = default;
    };

    Voice play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;

    // Every clip started, in order.
    const std::vector<Played>& played() const { return played_; }
    // Names of the clips sounding now, in the order they started.
    std::vector<std::string> sounding() const;
    void clear();

  private:
    struct Sounding {
        Voice voice;
        Played what;
    };
    std::vector<Played> played_;
    std::vector<Sounding> sounding_;
    Voice next_ = kNoVoice;
};

}  // namespace platform

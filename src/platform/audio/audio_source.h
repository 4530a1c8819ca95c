#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace platform {

// Plays one clip at a time on its object.
class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;

    void play();
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // What the audio backend was last asked to play here, and how often anything was.
    const std::string& lastPlayed() const { return last_played_; }
    int playCount() const { return play_count_; }

  private:
    bool playing_ = false;
    std::string last_played_;
    int play_count_ = 0;
};

}  // namespace platform

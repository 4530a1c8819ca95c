#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace platform {

// Plays one clip at a time on its object, through the engine's audio backend: starting a
// clip cuts off whatever this source was playing.
class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;

    ~AudioSource() override;

    void play();
    void stop();
    bool isPlaying() const;
    // What this source was last asked to play, and how often anything was.
    const std::string& lastPlayed() const { return last_played_; }
    int playCount() const { return play_count_; }

  private:
    // The backend that started the voice: it outlives the scene (see Engine::setAudio).
    AudioBackend* backend_ = nullptr;
    Voice voice_ = kNoVoice;
    std::string last_played_;
    int play_count_ = 0;
};

}  // namespace platform

/*
 * Holds the voice of the latest play together with the backend that issued it, so stop() and
 * isPlaying() ask that backend even if the engine has since got another.
 */
#include "platform/audio/audio_source.h"

#include "platform/loop/engine.h"

namespace platform {

AudioSource::~AudioSource() {
    stop();
}

void AudioSource::play() {
    if (!clip) return;
    stop();
    backend_ = &engine().audio();
    voice_ = backend_->play(clip, loop, volume);
    last_played_ = clip->name;
    // Counted even when the backend returned kNoVoice.
    ++play_count_;
}

void AudioSource::stop() {
    if (backend_) backend_->stop(voice_);
    backend_ = nullptr;
    voice_ = kNoVoice;
}

bool AudioSource::isPlaying() const {
    return backend_ && backend_->isPlaying(voice_);
}

}  // namespace platform

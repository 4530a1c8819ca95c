#include "platform/audio/audio_source.h"

namespace platform {

void AudioSource::play() {
    if (!clip) return;
    playing_ = true;
    last_played_ = clip->name;
    ++play_count_;
}

}  // namespace platform

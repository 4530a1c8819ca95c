/*
 * Records requests instead of sounding them: played_ grows until clear(), while sounding_ holds
 * the voices not yet stopped or replaced.
 */
#include "platform/audio/null_audio_backend.h"

#include <algorithm>

namespace platform {

Voice NullAudioBackend::play(const std::shared_ptr<const AudioClip>& clip, bool loop, float) {
    if (!clip) return kNoVoice;
    Played what{clip->name, loop};
    played_.push_back(what);
    // A new loop takes the music channel from the old one; effects stay.
    if (loop) std::erase_if(sounding_, [](const Sounding& s) { return s.what.loop; });
    // Incremented first, so voices start at 1, clear of kNoVoice.
    sounding_.push_back({++next_, std::move(what)});
    return next_;
}

void NullAudioBackend::stop(Voice voice) {
    std::erase_if(sounding_, [voice](const Sounding& s) { return s.voice == voice; });
}

bool NullAudioBackend::isPlaying(Voice voice) const {
    return std::any_of(sounding_.begin(), sounding_.end(),
                       [voice](const Sounding& s) { return s.voice == voice; });
}

std::vector<std::string> NullAudioBackend::sounding() const {
    std::vector<std::string> names;
    for (const Sounding& s : sounding_) names.push_back(s.what.clip);
    return names;
}

// Leaves next_ alone, so a voice from before the call cannot match a later one.
void NullAudioBackend::clear() {
    played_.clear();
    sounding_.clear();
}

}  // namespace platform

#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

namespace game {

using Clip = std::shared_ptr<const platform::AudioClip>;

// Every sound of the game, synthesized rather than loaded: each clip when first heard.
struct SoundClips {
    Clip baby_laugh, button, collider, key, finish, win, start_car, lose;
    Clip reject;  // a drawn route that did not reach its finish
    Clip music;   // the background loop
};

// The set the game shares, made once.
const SoundClips& soundClips();
// A fresh set, every sample the same each time.
SoundClips synthesizeSoundClips();
// Makes every clip's samples now (a sound device wants them ready before they play).
void renderSoundClips(const SoundClips& clips);

}  // namespace game

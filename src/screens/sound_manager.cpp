/*
 * Plays effects through the audio source on its own object and starts or stops the music player to
 * match the music switch. Both switches live in Control_UI, and without one sound and music count
 * as on.
 */
#include "screens/sound_manager.h"

#include "platform/scene/game_object.h"
#include "screens/control_ui.h"

namespace game {

void Sound_Manager::awake() {
    Instance = this;
    audio = getComponent<platform::AudioSource>();
}

Sound_Manager::~Sound_Manager() {
    if (Instance == this) Instance = nullptr;
}

void Sound_Manager::update() {
    // The music switch may flip anywhere (settings, panels); the music catches up here.
    if (!musicSource) return;
    const bool wanted = !Control_UI::Instance || Control_UI::Instance->isMusic;
    if (wanted && !musicSource->isPlaying())
        musicSource->play();
    else if (!wanted && musicSource->isPlaying())
        musicSource->stop();
}

void Sound_Manager::play(const Clip& clip) {
    if (!clip || (Control_UI::Instance && !Control_UI::Instance->isSound)) return;
    // Recorded before the source is checked, so the name changes even when there is no source to
    // play on.
    last_played = clip->name;
    if (!audio) return;
    audio->clip = clip;
    audio->loop = false;
    audio->play();
}

}  // namespace game

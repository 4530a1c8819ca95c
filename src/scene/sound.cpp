/*
 * Creates the "Sound_Manager" object, putting the AudioSource on it before the manager, and passes
 * the laugh and music clips to the controller's side.
 */
#include "scene/sound.h"

#include "level/game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "screens/sound_clips.h"
#include "screens/sound_manager.h"

namespace game::scene {

void buildSound(Engine& engine, GameController& gc) {
    GameObject& object = engine.scene().createObject("Sound_Manager");
    object.addComponent<platform::AudioSource>();
    auto& sound = object.addComponent<Sound_Manager>();
    gc.clip_baby_laugh = soundClips().baby_laugh;
    // Without a music source this setup is skipped; with one, manager and controller share it.
    if (gc.musicSource) {
        gc.musicSource->clip = soundClips().music;
        gc.musicSource->loop = true;
        gc.musicSource->volume = 0.6f;
        sound.musicSource = gc.musicSource;
    }
}

}  // namespace game::scene

#pragma once

#include <string>

#include "core/engine_types.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "screens/sound_clips.h"

namespace game {

// The game's sound effects, all on one source: a new effect cuts off the one before. With
// sound off nothing starts and what already plays keeps playing. It also keeps the
// background music following the music switch.
class Sound_Manager : public Behaviour {
  public:
    static inline Sound_Manager* Instance = nullptr;

    Clip clip_baby_laugh = soundClips().baby_laugh;
    Clip clip_button = soundClips().button;
    Clip clip_Collider = soundClips().collider;
    Clip clip_key = soundClips().key;
    Clip clip_finish = soundClips().finish;
    Clip clip_win = soundClips().win;
    Clip clip_start_car = soundClips().start_car;
    Clip clip_lose = soundClips().lose;
    Clip clip_reject = soundClips().reject;
    platform::AudioSource* musicSource = nullptr;  // scene reference: the music player

    // The effect that last started.
    std::string last_played;

    void awake() override;
    void update() override;
    ~Sound_Manager() override;

    void playSoundButton() { play(clip_button); }
    void playSoundCollider() { play(clip_Collider); }
    void playSoundKey() { play(clip_key); }
    void playSoundFinish() { play(clip_finish); }
    void playSoundWin() { play(clip_win); }
    void playSoundLose() { play(clip_lose); }
    void playSoundReject() { play(clip_reject); }
    void playSoundReceiveFreeCar() { play(clip_start_car); }
    void playSoundBabyLaugh() { play(clip_baby_laugh); }
    void playSoundDrift() {}

  private:
    void play(const Clip& clip);

    platform::AudioSource* audio = nullptr;
};

}  // namespace game

#pragma once

#include <string>

#include "core/engine_types.h"

namespace game {

// The game's sound effects. Until the clips are synthesized, it notes what was asked.
class Sound_Manager : public Behaviour {
  public:
    static inline Sound_Manager* Instance = nullptr;

    std::string last_played;

    void awake() override { Instance = this; }
    ~Sound_Manager() override {
        if (Instance == this) Instance = nullptr;
    }

    void playSoundWin() { play("win"); }
    void playSoundLose() { play("lose"); }
    void playSoundFinish() { play("finish"); }
    void playSoundCollider() { play("collider"); }
    void playSoundKey() { play("key"); }

  private:
    void play(const char* clip);
};

}  // namespace game

#pragma once

#include "platform/scene/component.h"

namespace platform {

// A burst of particles: plays for `duration` seconds (or until stopped when looping). Its
// look comes from the renderer on the same object; the stop action lets one-shot effects
// clean up after themselves.
class ParticleEffect : public Behaviour {
  public:
    enum class StopAction { None, Destroy };

    float duration = 1.0f;
    bool loop = false;
    StopAction stop_action = StopAction::None;

    void play();
    // Ends the effect now and runs the stop action.
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds since the last play().
    float elapsed() const { return elapsed_; }

    void update() override;

  private:
    bool playing_ = false;
    float elapsed_ = 0;
};

}  // namespace platform

/*
 * Keeps a play clock that update() advances by frame time, ending a non-looping effect through
 * stop().
 */
#include "platform/render/particle_effect.h"

#include "platform/loop/engine.h"

namespace platform {

void ParticleEffect::play() {
    playing_ = true;
    elapsed_ = 0;
}

void ParticleEffect::stop() {
    // A second stop() must not run the stop action again.
    if (!playing_) return;
    playing_ = false;
    if (stop_action == StopAction::Destroy) scene().destroy(gameObject());
}

void ParticleEffect::update() {
    if (!playing_) return;
    elapsed_ += engine().time().deltaTime();
    if (!loop && elapsed_ >= duration) stop();
}

}  // namespace platform

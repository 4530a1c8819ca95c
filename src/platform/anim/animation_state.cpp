/*
 * Keeps one clock for the playing animation, which update() advances, and derives position and
 * loop count from it on demand.
 */
#include "platform/anim/animation_state.h"

#include <algorithm>
#include <cmath>

namespace platform {

float TrackEntry::animationTime() const {
    if (animation_end <= 0) return 0;
    if (!loop) return std::min(track_time, animation_end);
    return std::fmod(track_time, animation_end);
}

int TrackEntry::completedLoops() const {
    if (animation_end <= 0) return 0;
    // With a length of 2 s and 5 s on the clock, floor(2.5) gives 2 for a loop, while a once
    // animation is capped at 1.
    int reached = static_cast<int>(std::floor(track_time / animation_end));
    return loop ? reached : std::min(reached, 1);
}

const TrackEntry& AnimationState::setAnimation(const AnimationData& animation, bool loop) {
    current_ = TrackEntry{animation.name, loop, 0, animation.duration};
    return *current_;
}

const TrackEntry& AnimationState::setUnmeasured(const std::string& animation, bool loop) {
    current_ = TrackEntry{animation, loop, 0, 0};
    return *current_;
}

void AnimationState::update(float delta_time) {
    if (current_ && delta_time > 0) current_->track_time += delta_time;
}

}  // namespace platform

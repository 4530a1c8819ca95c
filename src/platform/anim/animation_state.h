#pragma once

#include <optional>
#include <string>

#include "platform/anim/skeleton_data.h"

namespace platform {

// The animation playing on a track and how far it has got.
struct TrackEntry {
    std::string animation;
    bool loop = false;
    // Seconds since the animation was set; it keeps growing after a once animation ends.
    float track_time = 0;
    // The animation's length: where a once animation stops and a looping one wraps.
    float animation_end = 0;

    // Where in the animation the skeleton stands: wrapped for a loop, held at the end once
    // a once animation is over.
    float animationTime() const;
    // A once animation has reached its end; a looping one has gone round at least once.
    bool isComplete() const { return track_time >= animation_end; }
    // How many times the animation has reached its end.
    int completedLoops() const;
};

// The animations a skeleton plays. Figures use a single track, track 0.
class AnimationState {
  public:
    static constexpr int kTrack = 0;

    // Replaces what the track plays, from its start. Returns the new entry.
    const TrackEntry& setAnimation(const AnimationData& animation, bool loop);
    // Plays a name without knowing its length, for a skeleton that has no data yet.
    const TrackEntry& setUnmeasured(const std::string& animation, bool loop);
    const TrackEntry* current() const { return current_ ? &*current_ : nullptr; }
    void clearTrack() { current_.reset(); }
    void update(float delta_time);

  private:
    std::optional<TrackEntry> current_;
};

}  // namespace platform

/*
 * Turns animation names into timed track entries by looking them up in the skeleton data.
 * initialize() and setAnimation() call each other: the first replays the current name through the
 * second, which first makes sure the figure is initialised.
 */
#include "platform/anim/skeleton_animation.h"

#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"

namespace platform {

namespace {
const std::string kNone;
}  // namespace

void SkeletonAnimation::initialize(bool overwrite) {
    if (initialized_ && !overwrite) return;
    if (!skeleton_data) return;
    // Set before setAnimation() is called below, because that calls initialize(false) and would
    // otherwise recurse without end.
    initialized_ = true;
    const TrackEntry* playing = state_.current();
    if (!playing) return;
    // Copied out first, as clearTrack() destroys the entry that `playing` points to.
    std::string name = playing->animation;
    bool loop = playing->loop;
    state_.clearTrack();
    setAnimation(AnimationState::kTrack, name, loop);
}

const TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (track != AnimationState::kTrack) {
        refuse("skeleton " + gameObject().name() + ": no track " + std::to_string(track));
        return nullptr;
    }
    if (!skeleton_data) return &state_.setUnmeasured(name, loop);
    // Data may have arrived after a name was set without a length; this settles that entry before
    // the new request.
    initialize(false);
    const AnimationData* found = skeleton_data->findAnimation(name);
    if (!found) {
        refuse("skeleton " + gameObject().name() + " (" + skeleton_data->name +
               "): no animation \"" + name + "\"");
        return nullptr;
    }
    return &state_.setAnimation(*found, loop);
}

const std::string& SkeletonAnimation::animation() const {
    const TrackEntry* entry = state_.current();
    return entry ? entry->animation : kNone;
}

bool SkeletonAnimation::looping() const {
    const TrackEntry* entry = state_.current();
    return entry && entry->loop;
}

void SkeletonAnimation::update() {
    state_.update(engine().time().deltaTime());
}

void SkeletonAnimation::refuse(const std::string& text) {
    if (refused_.insert(text).second) log::warning(text);
}

}  // namespace platform

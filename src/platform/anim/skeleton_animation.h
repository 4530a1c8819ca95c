#pragma once

#include <set>
#include <string>

#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton_data.h"
#include "platform/scene/component.h"

namespace platform {

// A skeletal figure: one named animation at a time on track 0, looping or once, advanced by
// the frame time. Its skeleton data says which animations exist and how long they are; a
// figure can be handed other data and re-initialised, keeping what it plays when the new
// data has it too.
//
// Until data is set the figure plays whatever name it is given, with no length: templates
// may choose a first animation before their data is known.
class SkeletonAnimation : public Behaviour {
  public:
    // Owned by the scene; must outlive the figure.
    const SkeletonData* skeleton_data = nullptr;

    // Builds the animation state from the current data. Without `overwrite` a figure that is
    // already initialised keeps its state. The animation playing goes on from its start when
    // the data has it; otherwise the track is left empty.
    void initialize(bool overwrite);
    bool valid() const { return initialized_; }

    // Only track 0 exists; a name the data lacks is logged once per figure and changes
    // nothing. Returns the entry now playing, or null when the call was refused.
    const TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // The name playing on track 0, empty when none.
    const std::string& animation() const;
    bool looping() const;

    AnimationState& animationState() { return state_; }
    const TrackEntry* current() const { return state_.current(); }

    void awake() override { initialize(false); }
    void update() override;

  private:
    // Logs a refused request once for this figure.
    void refuse(const std::string& text);

    AnimationState state_;
    bool initialized_ = false;
    std::set<std::string> refused_;
};

}  // namespace platform

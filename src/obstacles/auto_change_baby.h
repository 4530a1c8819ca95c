#pragma once

#include "core/engine_types.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/scene/component.h"

namespace game {

// Gives a baby figure on a screen a handle on its own skeleton, for the screens that change
// its outfit.
class AutoChangeBaby : public Behaviour {
  public:
    platform::SkeletonAnimation* ske = nullptr;
    // The skeleton plays its animations itself, so its state is the same component.
    platform::SkeletonAnimation* spineAnimationState = nullptr;

    void start() override;
};

}  // namespace game

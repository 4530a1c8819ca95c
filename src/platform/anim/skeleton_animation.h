#pragma once

#include <string>

#include "platform/scene/component.h"

namespace platform {

// A skeletal figure: one named animation at a time on track 0, looping or once.
class SkeletonAnimation : public Component {
  public:
    void setAnimation(int track, const std::string& name, bool loop) {
        (void)track;
        animation_ = name;
        loop_ = loop;
    }
    const std::string& animation() const { return animation_; }
    bool looping() const { return loop_; }

  private:
    std::string animation_;
    bool loop_ = false;
};

}  // namespace platform

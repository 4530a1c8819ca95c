#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One named animation of a skeleton and how long it plays, in seconds.
struct AnimationData {
    std::string name;
    float duration = 0;
};

// What a skeleton can play: its name and its animations. The scene owns each data set and
// skeletons point at it, so several figures share one and a figure can be handed another.
struct SkeletonData {
    std::string name;
    std::vector<AnimationData> animations;

    const AnimationData* findAnimation(std::string_view animation) const {
        for (const AnimationData& a : animations)
            if (a.name == animation) return &a;
        return nullptr;
    }
};

}  // namespace platform

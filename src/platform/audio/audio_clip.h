#pragma once

#include <string>
#include <vector>

namespace platform {

// A sound effect or music track as mono samples in [-1, 1].
struct AudioClip {
    std::string name;
    int sample_rate = 44100;
    std::vector<float> samples;

    float seconds() const {
        return sample_rate > 0 ? static_cast<float>(samples.size()) / sample_rate : 0.0f;
    }
};

}  // namespace platform

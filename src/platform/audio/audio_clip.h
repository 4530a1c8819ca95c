#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sound effect or music track as mono samples.
struct AudioClip {
    std::string name;
    int sample_rate = 44100;
    std::vector<float> samples;
};

}  // namespace platform

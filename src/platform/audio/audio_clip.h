#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// A sound effect or music track as mono samples in [-1, 1]. A clip can also be made from a
// recipe that renders its samples the first time anything asks for them, from whichever
// thread asks first: a run that never sounds a clip (the null backend hears only names)
// never pays for making it. Copies share the samples.
class AudioClip {
  public:
    using Render = std::function<std::vector<float>()>;

    AudioClip(std::string name, int sample_rate, std::vector<float> samples);
    static AudioClip rendered(std::string name, int sample_rate, Render render);

    std::string name;
    int sample_rate = 44100;

    const std::vector<float>& samples() const;
    float seconds() const {
        return sample_rate > 0 ? static_cast<float>(samples().size()) / sample_rate : 0.0f;
    }

  private:
    struct Samples {
        std::once_flag made;
        Render render;
        std::vector<float> data;
    };
    AudioClip(std::shared_ptr<Samples> samples, std::string name, int sample_rate);
    std::shared_ptr<Samples> samples_;
};

}  // namespace platform

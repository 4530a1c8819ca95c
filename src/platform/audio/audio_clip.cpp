/*
 * Makes clips from ready samples or from a recipe, both through one shared block, so whichever
 * copy asks first renders for all of them.
 */
#include "platform/audio/audio_clip.h"

#include <utility>

namespace platform {

AudioClip::AudioClip(std::string name, int sample_rate, std::vector<float> samples)
    : name(std::move(name)), sample_rate(sample_rate), samples_(std::make_shared<Samples>()) {
    samples_->data = std::move(samples);
}

AudioClip::AudioClip(std::shared_ptr<Samples> samples, std::string name, int sample_rate)
    : name(std::move(name)), sample_rate(sample_rate), samples_(std::move(samples)) {}

AudioClip AudioClip::rendered(std::string name, int sample_rate, Render render) {
    auto samples = std::make_shared<Samples>();
    samples->render = std::move(render);
    return AudioClip(std::move(samples), std::move(name), sample_rate);
}

const std::vector<float>& AudioClip::samples() const {
    // Threads that ask meanwhile wait here for the data. If the recipe throws, the flag stays
    // unset and the next caller tries again.
    std::call_once(samples_->made, [&] {
        if (samples_->render) samples_->data = samples_->render();
        // Frees whatever the recipe captured; it is not needed again.
        samples_->render = nullptr;
    });
    return samples_->data;
}

}  // namespace platform

/*
 * Renders lists of tones to mono samples. Each tone is added into a shared buffer by a
 * phase-driven oscillator shaped by its envelope, and the finished mix is scaled down if it is too
 * loud. Scaling waits for the last tone because the peak depends on all of them together.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform::synth {
namespace {

constexpr float kPeak = 0.95f;

// Level while the note is held. With the default envelope, t = 0.03 is 0.025 s into the decay,
// half of it, giving 1 - 0.3 * 0.5 = 0.85. A zero attack or decay fails its comparison, so nothing
// is divided by zero.
float level(const Envelope& e, float t) {
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.decay) return 1.0f - (1.0f - e.sustain) * t / e.decay;
    return e.sustain;
}

float envelopeAt(const Tone& tone, float t) {
    if (t < tone.held) return level(tone.envelope, t);
    float release = tone.envelope.release;
    float after = t - tone.held;
    if (release <= 0 || after >= release) return 0;
    // Fades from the level reached when the note was let go, so a note shorter than its attack
    // does not jump up to the sustain level first.
    return level(tone.envelope, tone.held) * (1.0f - after / release);
}

// xorshift32: fixed, portable, and good enough to hiss.
struct Noise {
    std::uint32_t state;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto -1 to 1 by dividing by 2^31 and shifting down.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

void addTone(const Tone& tone, std::uint32_t seed, int sample_rate, std::vector<float>& out) {
    const double rate = sample_rate;
    // A start before the clip is moved to sample 0.
    const auto first = static_cast<size_t>(std::max(0.0, std::round(tone.start * rate)));
    const float span = tone.held + std::max(tone.envelope.release, 0.0f);
    const size_t count = static_cast<size_t>(std::ceil(span * rate));
    const float glide_to = tone.frequency_end > 0 ? tone.frequency_end : tone.frequency;
    // The + 1 gives tone 0 a non-zero state; xorshift never leaves zero.
    Noise noise{seed * 2654435761u + 1u};
    float held_value = noise.next();
    double phase = 0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(static_cast<double>(i) / rate);
        // Runs from 0 to 1 over the held time and stays at 1 in the release, so the glide ends
        // when the note is let go.
        const float u = tone.held > 0 ? std::min(t / tone.held, 1.0f) : 1.0f;
        float frequency = tone.frequency + (glide_to - tone.frequency) * u;
        if (tone.vibrato_depth != 0)
            frequency *= 1.0f + tone.vibrato_depth * std::sin(2.0f * std::numbers::pi_v<float> *
                                                              tone.vibrato_rate * t);
        const auto p = static_cast<float>(phase);
        float value = 0;
        switch (tone.wave) {
            case Wave::Sine:
                value = std::sin(2.0f * std::numbers::pi_v<float> * p);
                break;
            case Wave::Triangle:
                // Rises from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then falls back.
                value = 1.0f - 4.0f * std::fabs(p - 0.5f);
                break;
            case Wave::Square:
                value = p < 0.5f ? 1.0f : -1.0f;
                break;
            case Wave::Saw:
                value = 2.0f * p - 1.0f;
                break;
            case Wave::Noise:
                value = held_value;
                break;
        }
        out[first + i] += value * tone.gain * envelopeAt(tone, t);
        // Phase counts cycles: 441 Hz at 44100 adds 0.01 a sample and wraps after about 100.
        // Summing steps, not computing frequency times time, keeps the wave unbroken while the
        // pitch glides or wavers.
        phase += frequency / rate;
        if (phase >= 1.0) {
            // Dropping all whole cycles keeps the fraction, even if one step spans several. Noise
            // draws its next value only here.
            phase -= std::floor(phase);
            held_value = noise.next();
        }
    }
}

}  // namespace

float noteFrequency(int note) {
    // Twelve notes double the frequency: note 81 gives 440 * 2^(12 / 12) = 880 Hz.
    return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

std::vector<float> renderSamples(float seconds, const std::vector<Tone>& tones, int sample_rate) {
    std::vector<float> samples(static_cast<size_t>(std::max(0.0f, seconds) * sample_rate), 0.0f);
    for (size_t i = 0; i < tones.size(); ++i)
        addTone(tones[i], static_cast<std::uint32_t>(i), sample_rate, samples);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak > kPeak) {
        // One factor for the whole mix keeps the tones' balance: a peak of 1.9 gives 0.5.
        const float scale = kPeak / peak;
        for (float& s : samples) s *= scale;
    }
    return samples;
}

AudioClip render(std::string name, float seconds, const std::vector<Tone>& tones, int sample_rate) {
    return AudioClip(std::move(name), sample_rate, renderSamples(seconds, tones, sample_rate));
}

}  // namespace platform::synth

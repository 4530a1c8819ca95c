#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Attack and decay in seconds, sustain as a level, release in seconds after the held time.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// One oscillator note. Noise changes value `frequency` times a second, so its pitch sets
// how bright it sounds.
struct Tone {
    float start = 0;  // seconds into the clip
    float held = 0.1f;
    float frequency = 440;
    float frequency_end = 0;  // the pitch glides here over the held time; 0 keeps it
    Wave wave = Wave::Sine;
    float gain = 0.5f;
    Envelope envelope;
    float vibrato_depth = 0;  // fraction of the frequency
    float vibrato_rate = 0;   // Hz
};

// Equal temperament, A4 (note 69) at 440 Hz.
float noteFrequency(int note);

// Mixes the tones into a clip `seconds` long (tones reaching past the end are cut).
// Noise is seeded per tone, so the same tones always give the same samples. A mix whose
// peak passes 0.95 is scaled down to it.
std::vector<float> renderSamples(float seconds, const std::vector<Tone>& tones,
                                 int sample_rate = 44100);
AudioClip render(std::string name, float seconds, const std::vector<Tone>& tones,
                 int sample_rate = 44100);

}  // namespace platform::synth

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/synth.h"

namespace {

using namespace platform;
using synth::Tone;
using synth::Wave;

float peak(const AudioClip& clip) {
    float p = 0;
    for (float s : clip.samples()) p = std::max(p, std::fabs(s));
    return p;
}

TEST(AudioSynth, NoteFrequenciesFollowEqualTemperament) {
    EXPECT_FLOAT_EQ(synth::noteFrequency(69), 440.0f);
    EXPECT_FLOAT_EQ(synth::noteFrequency(81), 880.0f);
    EXPECT_NEAR(synth::noteFrequency(60), 261.63f, 0.01f);
}

TEST(AudioSynth, EveryWaveSoundsAtItsPitch) {
    // A steady 441 Hz tone crosses zero upwards 441 times a second, whatever its shape.
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
        Tone tone{0, 1.0f, 441, 0, wave, 0.5f, {0, 0, 1, 0}, 0, 0};
        AudioClip clip = synth::render("tone", 1.0f, {tone});
        ASSERT_EQ(clip.samples().size(), 44100u);
        int rising = 0;
        for (size_t i = 1; i < clip.samples().size(); ++i)
            if (clip.samples()[i - 1] < 0 && clip.samples()[i] >= 0) ++rising;
        EXPECT_NEAR(rising, 441, 2) << static_cast<int>(wave);
    }
}

TEST(AudioSynth, ToneIsSilentOutsideItsSpanAndMixesAreLimited) {
    Tone tone{0.1f, 0.1f, 300, 0, Wave::Noise, 0.4f, {0.01f, 0.02f, 0.5f, 0.05f}, 0, 0};
    AudioClip clip = synth::render("burst", 0.5f, {tone});
    auto at = [&](float seconds) { return static_cast<size_t>(seconds * 44100); };
    EXPECT_TRUE(std::all_of(clip.samples().begin(), clip.samples().begin() + at(0.1f),
                            [](float s) { return s == 0; }));
    EXPECT_TRUE(std::all_of(clip.samples().begin() + at(0.251f), clip.samples().end(),
                            [](float s) { return s == 0; }));
    EXPECT_GT(peak(clip), 0.1f);
    EXPECT_LE(peak(clip), 0.4f);

    // Three loud tones together would clip; the mix is scaled back under full scale.
    Tone loud{0, 0.3f, 200, 100, Wave::Square, 0.9f, {}, 0, 0};
    AudioClip mix = synth::render("loud", 0.4f, {loud, loud, loud});
    EXPECT_NEAR(peak(mix), 0.95f, 1e-4f);
}

TEST(AudioSynth, SameTonesGiveTheSameSamples) {
    std::vector<Tone> tones{{0, 0.2f, 3000, 500, Wave::Noise, 0.5f, {}, 0, 0},
                            {0.05f, 0.2f, 220, 0, Wave::Saw, 0.3f, {}, 0.02f, 6}};
    AudioClip a = synth::render("a", 0.4f, tones);
    AudioClip b = synth::render("b", 0.4f, tones);
    EXPECT_EQ(a.samples(), b.samples());
    // Two noise tones in one clip are seeded apart, so they do not simply double.
    Tone hiss{0, 0.2f, 3000, 0, Wave::Noise, 0.2f, {}, 0, 0};
    AudioClip twice = synth::render("n", 0.2f, {hiss, hiss});
    AudioClip once = synth::render("n", 0.2f, {hiss});
    size_t doubled = 0;
    for (size_t i = 0; i < once.samples().size(); ++i)
        if (std::fabs(twice.samples()[i] - 2 * once.samples()[i]) < 1e-6f) ++doubled;
    EXPECT_LT(doubled, once.samples().size() / 2);
}

// A clip made from a recipe is rendered once, when something first needs its samples, even
// when several threads ask at the same moment; its copies share what was rendered.
TEST(AudioSynth, ARecipeClipRendersOnceWhenFirstHeard) {
    std::atomic<int> renders{0};
    std::vector<Tone> tones{{0, 0.1f, 440, 0, Wave::Sine, 0.5f, {}, 0, 0}};
    AudioClip clip = AudioClip::rendered("later", 44100, [&] {
        ++renders;
        return synth::renderSamples(0.2f, tones);
    });
    AudioClip copy = clip;
    EXPECT_EQ(clip.name, "later");
    EXPECT_EQ(renders, 0);
    std::vector<std::thread> listeners;
    for (int i = 0; i < 4; ++i)
        listeners.emplace_back([&] { EXPECT_EQ(clip.samples().size(), 8820u); });
    for (auto& t : listeners) t.join();
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(&copy.samples(), &clip.samples());
    EXPECT_EQ(copy.samples(), synth::render("now", 0.2f, tones).samples());
    EXPECT_FLOAT_EQ(copy.seconds(), 0.2f);
    EXPECT_EQ(renders, 1);
}

}  // namespace

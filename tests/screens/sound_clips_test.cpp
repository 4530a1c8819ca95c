/*
 * Checks the game's synthesized sound clips without playing them. One table pairs each clip with
 * its name and longest allowed length, and the tests loop over it through pointers to members, so
 * a clip added to the table gets the same checks. The music has a further test for its loop point,
 * and a last test synthesizes a second set to compare with the shared one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "screens/sound_clips.h"

namespace game {
namespace {

struct Entry {
    const char* name;
    Clip SoundClips::*clip;
    float longest;  // seconds
};

const Entry kClips[] = {
    {"baby_laugh", &SoundClips::baby_laugh, 1.5f}, {"button", &SoundClips::button, 0.2f},
    {"collider", &SoundClips::collider, 1.0f},     {"key", &SoundClips::key, 1.0f},
    {"finish", &SoundClips::finish, 1.0f},         {"win", &SoundClips::win, 2.0f},
    {"start_car", &SoundClips::start_car, 1.5f},   {"lose", &SoundClips::lose, 2.0f},
    {"reject", &SoundClips::reject, 0.5f},         {"music", &SoundClips::music, 12.0f},
};

// The sum is kept in double so that long clips lose little precision. An empty clip divides by 1
// and gives 0, which fails the loudness check instead of yielding NaN.
float rms(const platform::AudioClip& clip) {
    double sum = 0;
    for (float s : clip.samples()) sum += double{s} * s;
    return static_cast<float>(std::sqrt(sum / std::max<size_t>(clip.samples().size(), 1)));
}

TEST(SoundClips, EveryClipIsShortAudibleAndInRange) {
    const SoundClips& clips = soundClips();
    for (const Entry& e : kClips) {
        const auto& clip = clips.*e.clip;
        // Stops the whole test at a missing clip, because the lines below dereference it.
        ASSERT_NE(clip, nullptr) << e.name;
        EXPECT_EQ(clip->name, e.name);
        EXPECT_EQ(clip->sample_rate, 44100) << e.name;
        EXPECT_GT(clip->seconds(), 0.05f) << e.name;
        EXPECT_LE(clip->seconds(), e.longest) << e.name;
        EXPECT_GT(rms(*clip), 0.02f) << e.name;
        EXPECT_TRUE(std::all_of(clip->samples().begin(), clip->samples().end(), [](float s) {
            return std::isfinite(s) && std::fabs(s) <= 1;
        })) << e.name;
    }
}

TEST(SoundClips, TheMusicLoopsWithoutAClick) {
    const auto& music = *soundClips().music;
    EXPECT_GE(music.seconds(), 2.0f);
    // Every note has died away before the loop point, so the wrap joins silence to silence.
    EXPECT_EQ(music.samples().front(), 0.0f);
    EXPECT_EQ(music.samples().back(), 0.0f);
}

TEST(SoundClips, SynthesisIsRepeatable) {
    SoundClips fresh = synthesizeSoundClips();
    const SoundClips& shared = soundClips();
    for (const Entry& e : kClips) {
        // Different objects are required first; otherwise the comparison of samples could be a
        // clip compared with itself.
        EXPECT_NE(fresh.*e.clip, shared.*e.clip) << e.name;
        EXPECT_EQ((fresh.*e.clip)->samples(), (shared.*e.clip)->samples()) << e.name;
    }
}

}  // namespace
}  // namespace game

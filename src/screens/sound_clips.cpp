/*
 * Describes the sound effects and the music as lists of tones and turns each list into a clip. The
 * clip functions mix rows of notes from run with single tones, and make wraps the list in a clip
 * that renders it on demand. soundClips builds one shared set on its first call, and
 * renderSoundClips forces the samples of a given set early.
 */
#include "screens/sound_clips.h"

#include <vector>

#include "platform/audio/synth.h"

namespace game {
namespace {

constexpr int kSampleRate = 44100;

using platform::synth::Envelope;
using platform::synth::noteFrequency;
using platform::synth::renderSamples;
using platform::synth::Tone;
using platform::synth::Wave;

// Rendered when first heard, not when the game starts.
Clip make(const char* name, float seconds, std::vector<Tone> tones) {
    // The callback has to own the tones, since it runs after the function that built the list has
    // returned.
    return std::make_shared<const platform::AudioClip>(
        platform::AudioClip::rendered(name, kSampleRate, [seconds, tones = std::move(tones)] {
            return renderSamples(seconds, tones, kSampleRate);
        }));
}

// Notes one after another from `start`, each `step` apart and held `held`.
void run(std::vector<Tone>& tones, float start, float step, float held, Wave wave, float gain,
         std::initializer_list<int> notes, Envelope envelope = {}) {
    float at = start;
    for (int note : notes) {
        // A 0 is a rest: it adds no tone, but the time still moves on. With a step of 0.25, the
        // notes 72, 0, 74 sound at 0 and 0.5 s.
        if (note > 0)
            tones.push_back({at, held, noteFrequency(note), 0, wave, gain, envelope, 0, 0});
        at += step;
    }
}

Clip button() {
    return make("button", 0.08f,
                {{0, 0.02f, 1400, 700, Wave::Sine, 0.6f, {0.001f, 0.015f, 0.3f, 0.03f}, 0, 0},
                 {0, 0.006f, 6000, 0, Wave::Noise, 0.15f, {0.0005f, 0.004f, 0.2f, 0.004f}, 0, 0}});
}

Clip collider() {
    // The noise and the low sine start together, and the quieter square follows 0.02 s later.
    return make("collider", 0.45f,
                {{0, 0.05f, 3500, 900, Wave::Noise, 0.7f, {0.001f, 0.1f, 0.3f, 0.25f}, 0, 0},
                 {0, 0.12f, 140, 45, Wave::Sine, 0.8f, {0.002f, 0.1f, 0.6f, 0.15f}, 0, 0},
                 {0.02f, 0.05f, 220, 110, Wave::Square, 0.15f, {0.001f, 0.05f, 0.3f, 0.1f}, 0, 0}});
}

Clip key() {
    std::vector<Tone> tones;
    const Envelope ping{0.002f, 0.05f, 0.4f, 0.12f};
    run(tones, 0, 0.07f, 0.05f, Wave::Square, 0.25f, {88, 95}, ping);
    // Doubles the square row twelve notes higher (88 with 100, 95 with 107), with the same timing
    // so that each pair sounds as one.
    run(tones, 0, 0.07f, 0.05f, Wave::Sine, 0.4f, {100, 107}, ping);
    return make("key", 0.32f, tones);
}

Clip finish() {
    std::vector<Tone> tones;
    run(tones, 0, 0.07f, 0.06f, Wave::Triangle, 0.6f, {72, 76, 79, 84},
        {0.003f, 0.04f, 0.6f, 0.12f});
    // 0.21 is three steps of 0.07, so this high note joins the fourth and last note of the row
    // above.
    run(tones, 0.21f, 0, 0.12f, Wave::Sine, 0.3f, {96}, {0.003f, 0.05f, 0.5f, 0.15f});
    return make("finish", 0.55f, tones);
}

Clip win() {
    std::vector<Tone> tones;
    const Envelope brass{0.01f, 0.06f, 0.7f, 0.1f};
    run(tones, 0, 0.13f, 0.11f, Wave::Square, 0.18f, {72, 76, 79}, brass);
    run(tones, 0, 0.13f, 0.11f, Wave::Triangle, 0.4f, {72, 76, 79}, brass);
    const Envelope held{0.01f, 0.1f, 0.6f, 0.3f};
    // The chord enters at 0.39 s, three steps of 0.13, just where a fourth note of the run would
    // fall. It is held until 0.84 s, and the clip length of 1.25 s leaves 0.41 s for it to fade.
    for (int note : {84, 79, 76})
        tones.push_back(
            {0.39f, 0.45f, noteFrequency(note), 0, Wave::Triangle, 0.3f, held, 0.006f, 5.5f});
    tones.push_back({0.39f, 0.45f, noteFrequency(60), 0, Wave::Square, 0.12f, held, 0, 0});
    return make("win", 1.25f, tones);
}

Clip lose() {
    std::vector<Tone> tones;
    const Envelope sad{0.02f, 0.08f, 0.6f, 0.08f};
    run(tones, 0, 0.22f, 0.18f, Wave::Saw, 0.25f, {67, 66, 65}, sad);
    // Starts at 0.66 s, three steps of 0.22, and slides from note 64 to 62 to carry on the fall
    // 67, 66, 65.
    tones.push_back({0.66f,
                     0.45f,
                     noteFrequency(64),
                     noteFrequency(62),
                     Wave::Saw,
                     0.25f,
                     {0.02f, 0.1f, 0.6f, 0.25f},
                     0.02f,
                     6.0f});
    // The same three steps twelve notes lower; this row stays out of the final slide.
    run(tones, 0, 0.22f, 0.18f, Wave::Triangle, 0.35f, {55, 54, 53}, sad);
    return make("lose", 1.4f, tones);
}

// Two low blips falling: no, not there.
Clip reject() {
    std::vector<Tone> tones;
    // The second blip is held until 0.19 s, which leaves 0.07 s of the clip for its fade.
    run(tones, 0, 0.11f, 0.08f, Wave::Square, 0.22f, {55, 50}, {0.003f, 0.03f, 0.5f, 0.04f});
    return make("reject", 0.26f, tones);
}

Clip startCar() {
    // The square runs at half the saw's frequencies, 35 to 75 against 70 to 150, over the same
    // half second.
    return make("start_car", 0.75f,
                {{0, 0.5f, 70, 150, Wave::Saw, 0.35f, {0.03f, 0.1f, 0.8f, 0.2f}, 0.04f, 28},
                 {0, 0.5f, 35, 75, Wave::Square, 0.2f, {0.03f, 0.1f, 0.8f, 0.2f}, 0, 0},
                 {0, 0.1f, 900, 300, Wave::Noise, 0.2f, {0.002f, 0.08f, 0.2f, 0.05f}, 0, 0}});
}

Clip babyLaugh() {
    std::vector<Tone> tones;
    float at = 0;
    // The syllables start at 0, 0.15, 0.3 and 0.45 s, and each falls to 85% of its pitch: the
    // first from 620 to 527.
    for (float pitch : {620.0f, 580.0f, 560.0f, 520.0f}) {
        const Envelope syllable{0.01f, 0.04f, 0.7f, 0.05f};
        tones.push_back(
            {at, 0.08f, pitch, pitch * 0.85f, Wave::Triangle, 0.5f, syllable, 0.03f, 18});
        // A short breath of noise marks the start of each syllable.
        tones.push_back(
            {at, 0.03f, 2500, 0, Wave::Noise, 0.08f, {0.002f, 0.02f, 0.3f, 0.02f}, 0, 0});
        at += 0.15f;
    }
    return make("baby_laugh", 0.75f, tones);
}

// A cheerful four-bar loop at 120 beats a minute: melody in eighths over a root-fifth bass
// and soft off-beat hats. Every note dies away before the loop point, so it loops cleanly.
Clip music() {
    // At 120 beats a minute a beat lasts 0.5 s, so an eighth lasts 0.25 s.
    constexpr float kEighth = 0.25f;
    std::vector<Tone> tones;
    // 32 entries of 0.25 s fill 8 s. The last note starts at 7 s and three rests follow; a changed
    // row must keep 32 entries to match the bass.
    run(tones, 0, kEighth, 0.2f, Wave::Triangle, 0.35f,
        {76, 79, 84, 79, 76, 79, 81, 79, 77, 81, 84, 81, 79, 77, 76, 74,
         74, 79, 83, 79, 74, 79, 81, 83, 84, 79, 76, 79, 72, 0,  0,  0},
        {0.005f, 0.05f, 0.6f, 0.04f});
    // 16 notes of 0.5 s fill the same 8 s.
    run(tones, 0, 2 * kEighth, 0.4f, Wave::Square, 0.12f,
        {48, 55, 48, 55, 41, 48, 41, 48, 43, 50, 43, 50, 48, 55, 48, 43},
        {0.005f, 0.1f, 0.5f, 0.05f});
    // The hats fall between the beats, at 0.25, 0.75 and so on up to 7.75 s.
    for (int beat = 0; beat < 16; ++beat)
        tones.push_back({(2 * beat + 1) * kEighth,
                         0.015f,
                         9000,
                         0,
                         Wave::Noise,
                         0.06f,
                         {0.001f, 0.01f, 0.3f, 0.02f},
                         0,
                         0});
    return make("music", 32 * kEighth, tones);
}

}  // namespace

SoundClips synthesizeSoundClips() {
    // The values are matched to the fields of SoundClips by position. All have the same type, so
    // two in the wrong order would compile and play the wrong sounds.
    return {babyLaugh(), button(),   collider(), key(),    finish(),
            win(),       startCar(), lose(),     reject(), music()};
}

void renderSoundClips(const SoundClips& clips) {
    // Listed by hand, so a clip added to SoundClips must be added here too. Each pointer must be
    // set, as it is dereferenced unchecked.
    for (const Clip& clip :
         {clips.baby_laugh, clips.button, clips.collider, clips.key, clips.finish, clips.win,
          clips.start_car, clips.lose, clips.reject, clips.music})
        clip->samples();
}

const SoundClips& soundClips() {
    static const SoundClips clips = synthesizeSoundClips();
    return clips;
}

}  // namespace game

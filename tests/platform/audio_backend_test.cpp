/*
 * Checks sound from two sides: AudioSource components playing through a recorder that makes no
 * noise, and the SDL mixer backend itself. A source passes its clip and loop flag to the engine's
 * backend, where one loop at a time has the music channel and other clips sound beside it. The
 * device tests choose SDL's driver through the environment, which has to happen before the backend
 * is created.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"

namespace {

using namespace platform;
using Played = NullAudioBackend::Played;

// At 44100 samples a second, the default 441 samples last a hundredth of a second.
std::shared_ptr<const AudioClip> clip(const char* name, size_t samples = 441) {
    return std::make_shared<const AudioClip>(
        AudioClip{name, 44100, std::vector<float>(samples, 0.25f)});
}

// An engine whose sound goes to a recorder the test can read.
struct Heard : ::testing::Test {
    // Declared before the engine so that it outlives it: the engine is given its address and its
    // sources may still use it while being destroyed.
    NullAudioBackend heard;
    Engine engine;
    Heard() { engine.setAudio(&heard); }
    AudioSource& source(const char* name) {
        return engine.scene().createObject(name).addComponent<AudioSource>();
    }
};

TEST_F(Heard, ASourcePlaysOneClipAtATime) {
    AudioSource& effects = source("effects");
    EXPECT_FALSE(effects.isPlaying());
    effects.play();  // no clip: nothing to do
    EXPECT_TRUE(heard.played().empty());

    effects.clip = clip("win");
    effects.play();
    effects.clip = clip("collider");
    effects.play();
    // The recorder lists both plays, but only the second clip still sounds: playing again on the
    // same source cuts off its earlier clip.
    EXPECT_EQ(heard.played(), (std::vector<Played>{{"win", false}, {"collider", false}}));
    EXPECT_EQ(heard.sounding(), std::vector<std::string>{"collider"});
    EXPECT_TRUE(effects.isPlaying());
    EXPECT_EQ(effects.lastPlayed(), "collider");
    // play() was called three times; the call without a clip is not counted.
    EXPECT_EQ(effects.playCount(), 2);

    effects.stop();
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_TRUE(heard.sounding().empty());
}

TEST_F(Heard, MusicHasItsOwnChannelAndSourcesStopWhenTheyGo) {
    AudioSource& effects = source("effects");
    AudioSource& music = source("music");
    music.clip = clip("music");
    music.loop = true;
    music.play();
    effects.clip = clip("key");
    effects.play();
    EXPECT_EQ(heard.sounding(), (std::vector<std::string>{"music", "key"}));
    EXPECT_EQ(heard.played().front(), (Played{"music", true}));

    // A second loop takes the music channel over; the first source hears it has stopped.
    AudioSource& other = source("other music");
    other.clip = clip("other");
    other.loop = true;
    other.play();
    // Nobody called stop() on this source. Its state has to follow the backend, where its voice
    // lost the channel.
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(heard.sounding(), (std::vector<std::string>{"key", "other"}));

    engine.scene().destroy(effects.gameObject());
    // A frame runs before the check so that the destroyed object is really gone; its clip must go
    // silent with it, without a call to stop().
    engine.runFrame(Engine::kHeadlessFrameTime);
    EXPECT_EQ(heard.sounding(), std::vector<std::string>{"other"});
}

TEST(AudioEngine, SourcesPlayThroughTheHeadlessRecorderByDefault) {
    Engine engine;
    auto& source = engine.scene().createObject("s").addComponent<AudioSource>();
    source.clip = clip("button");
    source.play();
    auto* recorder = dynamic_cast<NullAudioBackend*>(&engine.audio());
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->played(), (std::vector<Played>{{"button", false}}));
}

// Points SDL at one audio driver for the life of the object.
class AudioDriver {
  public:
    explicit AudioDriver(const char* driver) {
        // The old value is copied into a string because setenv may invalidate the pointer that
        // getenv returned. The optional keeps "not set" apart from "set to nothing", so the
        // destructor can restore either.
        if (const char* before = std::getenv("SDL_AUDIODRIVER")) before_ = before;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriver() {
        if (before_)
            setenv("SDL_AUDIODRIVER", before_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

  private:
    std::optional<std::string> before_;
};

TEST(AudioDevice, AMissingDeviceIsOneLogLineAndSilence) {
    // No driver has this name, so opening the device fails and the factory must hand back the
    // silent recorder, not a null pointer.
    AudioDriver driver("no_such_driver");
    log::Capture log;
    auto backend = createAudioBackend(AudioBackendKind::SdlMixer);
    ASSERT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, log::Level::Warning);
    // rfind with position 0 can match only at the start, which makes this a prefix test; the rest
    // is the reason for the failure.
    EXPECT_EQ(log.lines()[0].text.rfind("sound is off for this run: ", 0), 0u)
        << log.lines()[0].text;
}

TEST(AudioDevice, TheMixerPlaysStopsAndLoops) {
    // SDL's dummy driver needs no sound hardware, so the real mixer runs on any machine.
    AudioDriver driver("dummy");
    log::Capture log;
    auto backend = createAudioBackend(AudioBackendKind::SdlMixer);
    // A recorder here would mean that the mixer failed to open; the line logged for that is then
    // shown as the reason.
    ASSERT_EQ(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr) << log.texts().front();

    auto effect = clip("effect", 44100);  // one second: still sounding when asked
    auto music = clip("music", 4410);
    Voice first = backend->play(effect, false, 1.0f);
    Voice second = backend->play(effect, false, 0.5f);
    Voice loop = backend->play(music, true, 0.6f);
    for (Voice v : {first, second, loop}) EXPECT_TRUE(backend->isPlaying(v));
    // The same clip can sound twice at once, and each play gets its own voice, so stopping one
    // leaves the other.
    EXPECT_NE(first, second);

    backend->stop(first);
    EXPECT_FALSE(backend->isPlaying(first));
    EXPECT_TRUE(backend->isPlaying(second));
    // A stale voice stops nothing, even once its channel has gone to another clip.
    Voice third = backend->play(effect, false, 1.0f);
    // The third clip may have taken the channel that the first one freed, so a voice must identify
    // one play and not just a channel.
    backend->stop(first);
    EXPECT_TRUE(backend->isPlaying(third));

    // A new loop replaces the music rather than stacking on it.
    Voice again = backend->play(music, true, 0.6f);
    EXPECT_FALSE(backend->isPlaying(loop));
    EXPECT_TRUE(backend->isPlaying(again));
    // A clip without samples has nothing to play, so the caller gets kNoVoice and no channel is
    // taken.
    EXPECT_EQ(backend->play(clip("empty", 0), false, 1.0f), kNoVoice);
}

}  // namespace

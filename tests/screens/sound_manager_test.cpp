/*
 * Tests which clips the sound player starts, cuts or refuses, as the sound and music switches on
 * the screen controller change. The fixture builds a small scene over a recording audio backend
 * and an in-memory store, then runs a frame before it picks up the player. Tests flip a switch or
 * call an operation, run frames where the music has to react, and read the recorder: played()
 * lists starts, sounding() what is still audible.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level/game_controller.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/storage/key_value_store.h"
#include "scene/sound.h"
#include "screens/control_ui.h"
#include "screens/sound_manager.h"

namespace game {
namespace {

using Played = platform::NullAudioBackend::Played;

// The screen controller, a board controller with its two sources, and the sound player as
// the game scene wires them, playing into a recorder.
class SoundTest : public ::testing::Test {
  protected:
    // The store and the recorder are handed to the engine before the scene is constructed, so
    // components find both in place from their first moment. A null store ends the setup before
    // anything uses it.
    void SetUp() override {
        std::string error;
        store_ = platform::KeyValueStore::open(":memory:", &error);
        ASSERT_NE(store_, nullptr) << error;
        engine_.setStore(store_.get());
        engine_.setAudio(&heard_);
        engine_.scene().construct([&] {
            ui_ = &engine_.scene().createObject("Canvas").addComponent<Control_UI>();
            GameObject& object = engine_.scene().createObject("GameController");
            gc_ = &object.addComponent<GameController>();
            gc_->audio = &object.addComponent<platform::AudioSource>();
            gc_->musicSource = &object.addComponent<platform::AudioSource>();
            // Comes after both audio sources are assigned, since it is given the controller that
            // holds them.
            scene::buildSound(engine_, *gc_);
        });
        frame();
        sound_ = Sound_Manager::Instance;
        ASSERT_NE(sound_, nullptr);
    }

    void frame() { engine_.runFrame(Engine::kHeadlessFrameTime); }
    // What played since the last call, music aside.
    std::vector<std::string> effects() {
        std::vector<std::string> names;
        for (const Played& p : heard_.played())
            if (!p.loop) names.push_back(p.clip);
        heard_.clear();
        if (gc_->musicSource->isPlaying()) gc_->musicSource->stop();
        return names;
    }

    platform::NullAudioBackend heard_;
    std::unique_ptr<platform::KeyValueStore> store_;
    // Declared after the recorder and the store, so it is destroyed before them; it was given
    // plain pointers to both.
    Engine engine_;
    Control_UI* ui_ = nullptr;
    GameController* gc_ = nullptr;
    Sound_Manager* sound_ = nullptr;
};

struct Operation {
    const char* name;
    std::function<void(Sound_Manager&)> play;
    const char* clip;  // null: plays nothing
};

// Pairs each sound operation with the clip it must start. The name is there only to label a
// failure, and playSoundDrift is listed with null to pin down that it stays silent.
const std::vector<Operation>& operations() {
    static const std::vector<Operation> all = {
        {"playSoundButton", [](Sound_Manager& s) { s.playSoundButton(); }, "button"},
        {"playSoundCollider", [](Sound_Manager& s) { s.playSoundCollider(); }, "collider"},
        {"playSoundKey", [](Sound_Manager& s) { s.playSoundKey(); }, "key"},
        {"playSoundFinish", [](Sound_Manager& s) { s.playSoundFinish(); }, "finish"},
        {"playSoundWin", [](Sound_Manager& s) { s.playSoundWin(); }, "win"},
        {"playSoundLose", [](Sound_Manager& s) { s.playSoundLose(); }, "lose"},
        {"playSoundReject", [](Sound_Manager& s) { s.playSoundReject(); }, "reject"},
        {"playSoundReceiveFreeCar", [](Sound_Manager& s) { s.playSoundReceiveFreeCar(); },
         "start_car"},
        {"playSoundBabyLaugh", [](Sound_Manager& s) { s.playSoundBabyLaugh(); }, "baby_laugh"},
        {"playSoundDrift", [](Sound_Manager& s) { s.playSoundDrift(); }, nullptr},
    };
    return all;
}

TEST_F(SoundTest, EachOperationPlaysItsClipOnceAndOnlyWithSoundOn) {
    for (const Operation& op : operations()) {
        ui_->isSound = true;
        // Throws away whatever was recorded earlier, such as sounds from launch, so that the next
        // call sees this operation alone.
        effects();
        op.play(*sound_);
        std::vector<std::string> expected;
        // A null clip leaves the expected list empty, so a silent operation goes through the same
        // comparison.
        if (op.clip) expected.push_back(op.clip);
        EXPECT_EQ(effects(), expected) << op.name;

        ui_->isSound = false;
        op.play(*sound_);
        EXPECT_EQ(effects(), std::vector<std::string>{}) << op.name << " with sound off";
    }
}

TEST_F(SoundTest, ANewEffectCutsTheLastButSwitchingSoundOffDoesNot) {
    // The music is switched off and a frame run so that it stops; otherwise it would appear in
    // sounding() beside the effect.
    ui_->isMusic = false;
    frame();
    sound_->playSoundWin();
    sound_->playSoundCollider();
    EXPECT_EQ(heard_.sounding(), std::vector<std::string>{"collider"});

    ui_->isSound = false;
    sound_->playSoundLose();
    frame();
    EXPECT_EQ(heard_.sounding(), std::vector<std::string>{"collider"});
    // A refused sound must not overwrite the record of the last one: the lose call above leaves it
    // at the collider.
    EXPECT_EQ(sound_->last_played, "collider");
}

TEST_F(SoundTest, MusicFollowsTheMusicSwitch) {
    EXPECT_EQ(heard_.played(), (std::vector<Played>{{"music", true}}));
    EXPECT_TRUE(gc_->musicSource->isPlaying());

    ui_->isMusic = false;
    frame();
    EXPECT_FALSE(gc_->musicSource->isPlaying());
    // A second frame with the switch off. Were the music started here by mistake, the count of
    // starts at the end would exceed four.
    frame();
    ui_->isMusic = true;
    frame();
    EXPECT_TRUE(gc_->musicSource->isPlaying());

    // The settings button stops and restarts it the same way, and effects leave it alone.
    gc_->ChangeInfoSetting(1);
    frame();
    EXPECT_TRUE(heard_.sounding().empty());
    gc_->ChangeInfoSetting(1);
    sound_->playSoundButton();
    frame();
    EXPECT_EQ(heard_.sounding(), (std::vector<std::string>{"music", "button"}));
    // Never restarted while it plays: two starts at launch and after the switch, one more
    // from the settings button, and the button sound.
    EXPECT_EQ(heard_.played().size(), 4u);
}

TEST_F(SoundTest, TheBoardLaughsWithTheGamesOwnClip) {
    ASSERT_NE(gc_->clip_baby_laugh, nullptr);
    EXPECT_EQ(gc_->clip_baby_laugh, sound_->clip_baby_laugh);
    EXPECT_FALSE(gc_->clip_baby_laugh->samples().empty());
}

}  // namespace
}  // namespace game

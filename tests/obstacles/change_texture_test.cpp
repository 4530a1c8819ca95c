/*
 * Checks which of its two pictures a settings icon shows as vibration, music and sound are
 * switched. Each test launches the real scene, adds an icon, changes the settings on the live
 * controller and UI, and then runs frames, since the icon updates itself as a component. The
 * picture name is then read back from the icon's Image.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/game_controller.h"
#include "level/test_game.h"
#include "obstacles/change_texture.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "screens/control_ui.h"

namespace game {
namespace {

class ChangeTextureTest : public testkit::TestGame {
  protected:
    void SetUp() override {
        TestGame::SetUp();
        launch();
    }
    changeTexture& icon(bool vibration, bool music, bool sound) {
        GameObject& o = engine_->scene().createObject("icon");
        // The starting name is neither of the two pictures, so an icon that was never updated can
        // be told from one showing "on" or "off".
        o.addComponent<platform::Image>().sprite = "unset";
        auto& c = o.addComponent<changeTexture>();
        c.isVibration = vibration;
        c.isMusic = music;
        c.isSound = sound;
        // Order matters: the first picture stands for a setting that is on, the second for off.
        c.list_sp = {"on", "off"};
        return c;
    }
    void settings(bool vibration, bool music, bool sound) {
        game_.controller->isVibration = vibration;
        game_.ui->isMusic = music;
        game_.ui->isSound = sound;
    }
    // The reference points into the icon's Image, so it must not be used once the icon is
    // destroyed.
    static const std::string& shown(const changeTexture& c) {
        return c.gameObject().getComponent<platform::Image>()->sprite;
    }
};

TEST_F(ChangeTextureTest, TheFirstFlagSetPicksTheSettingShown) {
    struct Case {
        bool flag_vibration, flag_music, flag_sound;
        bool vibration, music, sound;
        const char* expected;
    };
    // In the one-flag rows the other two settings are the opposite of the one that counts, so
    // reading the wrong setting gives the wrong picture. With music and sound flagged, music off
    // and sound on, music comes first and the result is "off".
    const Case cases[] = {
        // One flag: that setting alone decides.
        {true, false, false, false, true, true, "off"},
        {true, false, false, true, false, false, "on"},
        {false, true, false, true, false, true, "off"},
        {false, true, false, false, true, false, "on"},
        {false, false, true, true, true, false, "off"},
        {false, false, true, false, false, true, "on"},
        // Several flags: vibration before music before sound.
        {true, true, true, true, false, false, "on"},
        {true, true, true, false, true, true, "off"},
        {false, true, true, true, true, false, "on"},
        {false, true, true, true, false, true, "off"},
        {true, false, true, true, true, false, "on"},
        // No flag: always the first picture.
        {false, false, false, false, false, false, "on"},
    };
    for (const Case& c : cases) {
        changeTexture& t = icon(c.flag_vibration, c.flag_music, c.flag_sound);
        settings(c.vibration, c.music, c.sound);
        engine_->runFrames(1);
        EXPECT_EQ(shown(t), c.expected)
            << "flags " << c.flag_vibration << c.flag_music << c.flag_sound << " settings "
            << c.vibration << c.music << c.sound;
        // Removed after its check so that icons of earlier cases do not pile up in the scene; t is
        // not valid after this.
        engine_->scene().destroy(t.gameObject());
    }
}

TEST_F(ChangeTextureTest, SoundIconSwitchesInTheFrameTheSettingChanges) {
    changeTexture& t = icon(false, false, true);
    engine_->runFrames(1);
    EXPECT_EQ(shown(t), "on");
    // Starting from on, the sequence covers switching off, back on and off again, with a single
    // frame allowed for each change.
    for (bool sound : {false, true, false}) {
        game_.ui->isSound = sound;
        engine_->runFrames(1);
        EXPECT_EQ(shown(t), sound ? "on" : "off");
    }
}

TEST_F(ChangeTextureTest, AnIconWithoutAnImageOrPicturesLeavesThingsAlone) {
    GameObject& bare = engine_->scene().createObject("bare");
    bare.addComponent<changeTexture>().isSound = true;
    changeTexture& short_list = icon(false, false, true);
    // With sound off the icon needs the second picture, which this list lacks, so the image must
    // keep its starting name.
    short_list.list_sp = {"on"};
    game_.ui->isSound = false;
    engine_->runFrames(2);
    EXPECT_EQ(shown(short_list), "unset");
    // Neither the missing Image nor the short list may log an error.
    EXPECT_TRUE(errorLines().empty());
}

}  // namespace
}  // namespace game

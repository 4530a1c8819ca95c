#include "level/game_controller.h"
#include "obstacles/auto_scale_hint.h"
#include "obstacles/auto_shake_hint.h"
#include "obstacles/change_texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/row_layout.h"
#include "scene/builders.h"
#include "scene/ui_build.h"
#include "scene/ui_screens.h"
#include "screens/banner_clearance.h"
#include "screens/control_ui.h"

namespace game::scene {

using namespace ui;

namespace {

GameController* controller() {
    return GameController::Instants;
}

platform::Image* iconOf(GameObject& button) {
    Transform* icon = button.transform().find("icon");
    return icon ? icon->gameObject().getComponent<platform::Image>() : nullptr;
}

// The small mark on buttons whose reward comes with an advertisement.
void adBadge(Scene& scene, GameObject& button) {
    picture(box(scene, "ad", button.transform(), kTopRight, {34, 34}, {-8, -6}), "ad",
            palette::white);
}

// The top strip above the board: coins on the left, the three switches on the right, the
// level caption between them and the progress stars under the caption, all clear of the
// board's frame (88 pixels down at the normal zoom).
void buildTopBar(Scene& scene, Transform& gui, Control_UI& ui) {
    GameObject& coins = box(scene, "coin_bar", gui, kTopLeft, {150, 48}, {95, -38});
    picture(coins, "pill", palette::bar);
    picture(box(scene, "coin", coins.transform(), {0, 0.5f}, {38, 38}, {26, 0}), "coin",
            palette::white);
    ui.txt_cur_coin =
        &label(box(scene, "txt_cur_coin", coins.transform(), kCentre, {90, 38}, {20, 0}), "0", 28);

    // Between the coin counter (right edge 170) and the sound switch (left edge 373).
    ui.lb_level = &label(box(scene, "tx_level", gui, kTop, {190, 44}, {1.5f, -34}), "LEVEL 1", 38);
    ui.lb_level->shrink_to_fit = true;

    GameObject& stars = box(scene, "listKey", gui, kTop, {122, 20}, {1.5f, -72});
    for (int i = 0; i < 5; ++i) {
        GameObject& icon =
            box(scene, "star", stars.transform(), kCentre, {20, 20}, {-50.0f + 25.0f * i, 0});
        ui.listKey.push_back(&picture(icon, "star_empty", palette::white));
    }
    ui.listSpriteKey = {"star_empty", "star_filled"};

    // The keys towards the next chest, under the coins.
    GameObject& keys = box(scene, "listChestKey", gui, kTopLeft, {78, 22}, {95, -76});
    for (int i = 0; i < 3; ++i)
        ui.listChestKey.push_back(&picture(
            box(scene, "key", keys.transform(), kCentre, {24, 22}, {-26.0f + 26.0f * i, 0}),
            "key_empty", palette::white));
    ui.listSpriteChestKey = {"key_empty", "key_filled"};

    auto setting = [](int item) {
        return [item] {
            if (GameController* gc = controller()) gc->ChangeInfoSetting(item);
        };
    };
    ui.btn_sound = iconOf(iconButton(scene, "btn_sound", gui, kTopRight, 46, {-144, -38},
                                     palette::blue, "sound_on", setting(0)));
    ui.img_sound = {"sound_on", "sound_off"};
    ui.btn_music = iconOf(iconButton(scene, "btn_music", gui, kTopRight, 46, {-92, -38},
                                     palette::blue, "music_on", setting(1)));
    ui.img_music = {"music_on", "music_off"};
    ui.btn_vibration =
        iconOf(iconButton(scene, "btn_vibration", gui, kTopRight, 46, {-40, -38}, palette::blue,
                          "vibration_on", [&ui] { ui.TouchVibration(); }));
    ui.img_vibra = {"vibration_on", "vibration_off"};
    // Each icon also follows its setting by itself, whoever changes it.
    const struct {
        platform::Image* icon;
        bool changeTexture::*flag;
        std::vector<std::string> sprites;
    } icons[] = {{ui.btn_sound, &changeTexture::isSound, ui.img_sound},
                 {ui.btn_music, &changeTexture::isMusic, ui.img_music},
                 {ui.btn_vibration, &changeTexture::isVibration, ui.img_vibra}};
    for (const auto& i : icons) {
        if (!i.icon) continue;
        auto& follow = i.icon->gameObject().addComponent<changeTexture>();
        follow.*i.flag = true;
        follow.list_sp = i.sprites;
    }
}

// Along the bottom edge, below the board; the row closes up where a button is not
// offered (the hint, in the second mode).
void buildBottomBar(Scene& scene, Transform& gui, Control_UI& ui) {
    GameObject& bar =
        box(scene, "bottom_bar", gui, kBottom, {504, kButtonRowHeight}, {0, kButtonRowY});
    bar.addComponent<platform::RowLayout>();
    auto& clearance = bar.addComponent<BannerClearance>();
    clearance.base_y = kButtonRowY;
    clearance.row_height = kButtonRowHeight;
    clearance.gap = kButtonRowGap;
    const float board_half = kBoardLength / 2 / (2 * kBoardCameraSize);
    clearance.board_top = 0.5f + board_half;
    clearance.board_bottom = 0.5f - board_half;
    clearance.board_camera_name = "MainCam";
    Transform& row = bar.transform();
    ui.btn_refresh =
        &iconButton(scene, "btn_refresh", row, kCentre, 84, {}, palette::orange, "replay", [] {
            if (GameController* gc = controller()) gc->ClickButtonReplayLevel();
        });
    ui.btn_hint = &iconButton(scene, "btn_hint", row, kCentre, 84, {}, palette::pink, "hint",
                              [&ui] { ui.OpenHint(true); });
    adBadge(scene, *ui.btn_hint);
    // Pulses after the third failure on a level, to point at the help.
    auto& pulse = ui.btn_hint->addComponent<autoScaleHint>();
    pulse.ratio_scale = 1.2f;
    pulse.cur_scale = 1;
    ui.Btn_changeskin = &iconButton(scene, "Btn_changeskin", row, kCentre, 84, {}, palette::blue,
                                    "outfit", [&ui] { ui.OpenSkin(true); });
    ui.btn_next_level = &iconButton(scene, "btn_next_level", row, kCentre, 84, {}, palette::green,
                                    "skip", [&ui] { ui.ViewRewardToNextLevel(); });
    adBadge(scene, *ui.btn_next_level);
    ui.btn_next_level->addComponent<auto_shake_hint>();
    // Replay and skip step aside while the cars drive; the row keeps their places.
    auto& row_layout = *bar.getComponent<platform::RowLayout>();
    row_layout.keep_place = {ui.btn_refresh, ui.btn_next_level};
    row_layout.arrange();
}

}  // namespace

GameObject& buildLevelScreen(Scene& scene, Transform& canvas, Control_UI& ui) {
    GameObject& gui = fill(scene, "ob_GUI", canvas);
    buildTopBar(scene, gui.transform(), ui);
    buildBottomBar(scene, gui.transform(), ui);
    return gui;
}

}  // namespace game::scene

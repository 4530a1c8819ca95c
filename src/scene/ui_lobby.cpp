#include "level/game_controller.h"
#include "obstacles/auto_scale.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/skeleton_graphic.h"
#include "scene/figures.h"
#include "scene/ui_build.h"
#include "scene/ui_screens.h"
#include "screens/control_ui.h"
#include "screens/labels.h"
#include "screens/level_locks.h"
#include "services/advertisements.h"

namespace game::scene {

using namespace ui;

namespace {

// The second mode opens at this normal-mode level index.
constexpr int kSecondModeOpens = 14;

std::function<void()> startMode(int mode) {
    return [mode] {
        if (GameController* gc = GameController::Instants) gc->StartGameMode(mode);
    };
}

// A big mode button: its name on top, the level it starts at below.
GameObject& modeButton(Scene& scene, const char* name, Transform& lobby, Vec2 at,
                       platform::Color color, const char* caption, int mode) {
    GameObject& b = box(scene, name, lobby, kCentre, {340, 120}, at);
    button(b, "button", color, startMode(mode));
    label(box(scene, "caption", b.transform(), kCentre, {320, 50}, {0, 18}), caption, 44);
    return b;
}

}  // namespace

GameObject& buildLobby(Scene& scene, Transform& canvas) {
    GameObject& lobby = fill(scene, "UI_lobby", canvas);
    picture(lobby, "", platform::Color::rgb(120, 196, 236), true);
    label(box(scene, "title", lobby.transform(), kTop, {500, 90}, {0, -190}), "TOY TRAILS", 72);
    label(box(scene, "subtitle", lobby.transform(), kTop, {500, 40}, {0, -260}),
          "Draw every car home", 30, palette::ink);
    // The baby stands on a pale disc between the title and the buttons, in the chosen
    // outfit: the game controller sets it from the store.
    picture(box(scene, "baby_disc", lobby.transform(), kCentre, {190, 190}, {0, 102}), "round",
            platform::Color{1, 1, 1, 0.35f});
    addScreenFigure(box(scene, "ske_baby_lobby", lobby.transform(), kCentre, {220, 220}, {0, 107}),
                    FigureKind::Baby);
    // A parent stands by the baby in the chosen family's clothes.
    GameObject& parent =
        box(scene, "parent_lobby", lobby.transform(), kCentre, {170, 240}, {-178, 100});
    addParentSkins(parent, addScreenFigure(parent, FigureKind::Parent), true);
    parent.getComponent<platform::SkeletonGraphic>()->units = 0.7f;

    GameObject& normal = modeButton(scene, "btn_normal_mode", lobby.transform(), {0, -80},
                                    palette::green, "PLAY", 0);
    normal.addComponent<autoScale>().ratio_scale = 1.06f;
    GameObject& normal_level =
        box(scene, "txt_level", normal.transform(), kCentre, {320, 34}, {0, -28});
    label(normal_level, "Level 1", 28);
    normal_level.addComponent<ShowLevelMode0>();

    GameObject& second = modeButton(scene, "btn_second_mode", lobby.transform(), {0, -230},
                                    palette::orange, "BABY NEEDS", 1);
    auto& lock = second.addComponent<OpenWithLevel>();
    lock.level_open = kSecondModeOpens;
    lock.txt_lvl_mode =
        &label(box(scene, "txt_lvl_mode", second.transform(), kCentre, {320, 34}, {0, -28}),
               "Level 1", 28);
    GameObject& dark = fill(scene, "dark", second.transform());
    lock.dark = &dark;
    // Nearly opaque, so the lock reads over the mode's own caption.
    picture(dark, "button", platform::Color::rgb(40, 36, 52, 0.9f));
    picture(box(scene, "lock", dark.transform(), {0, 0.5f}, {64, 64}, {56, 4}), "lock",
            palette::white);
    lock.txt_lvl_lock =
        &label(box(scene, "txt_lvl_lock", dark.transform(), kCentre, {220, 90}, {40, 4}), "", 30);

    // The player's say on personalised advertisements: bottom left, above the banner and
    // clear of the message card at the top.
    iconButton(scene, "btn_privacy", lobby.transform(), {0, 0}, 56, {48, 150}, palette::blue,
               "privacy", [] {
                   if (Advertisements* ads = Advertisements::Instance()) ads->LoadConsentScene();
               });
    // The shop, bottom right, where the level screen has its outfit button too.
    iconButton(scene, "Btn_changeskin", lobby.transform(), {1, 0}, 84, {-70, 164}, palette::blue,
               "outfit", [] {
                   if (Control_UI* ui = Control_UI::Instance) ui->OpenSkin(true);
               });
    return lobby;
}

}  // namespace game::scene

/*
 * Builds the loading screen: a title, a progress bar with a toy car at its left end and a baby
 * just past its right end, a percentage and a caption. The car and baby are painter functions
 * registered under names, and the pictures must ask for them by the same names. The bar, its end
 * markers, the car, the baby and the percentage text are handed as pointers to one LoadingLobby
 * component; building sets only their starting state.
 */
#include "platform/math/vec.h"
#include "platform/render/painter_shapes.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "scene/ui_build.h"
#include "scene/ui_screens.h"
#include "screens/loading_lobby.h"

namespace game::scene {

using namespace ui;
using platform::Color;
using platform::Painter;
using platform::Rect;

namespace {

// The bar's ends, from the bar's centre; the car rides between them.
constexpr float kBarHalf = 190;

// Both painters work in fractions of the rectangle they are given, so the pictures scale with
// their boxes. The passed colour tints the car's body and cabin and the baby's face; the details
// have fixed colours and come later because they are painted over it.
void addLoadingSprites(platform::Sprites& sprites) {
    // A toy car seen from the side, facing right (painter y grows downwards).
    sprites.add("loading_car", [](Painter& p, Rect r, Color c) {
        platform::fillRoundedRect(p, {r.x, r.y + r.h * 0.35f, r.w, r.h * 0.4f}, r.h * 0.12f, c);
        // The cabin reaches down to 0.44 of the height and the body starts at 0.35, so they
        // overlap without a gap.
        platform::fillRoundedRect(
            p, {r.x + r.w * 0.22f, r.y + r.h * 0.08f, r.w * 0.5f, r.h * 0.36f}, r.h * 0.1f, c);
        platform::fillRect(p, {r.x + r.w * 0.3f, r.y + r.h * 0.14f, r.w * 0.34f, r.h * 0.22f},
                           Color::rgb(190, 230, 255));
        // Wheel centres follow the width but radii follow the height, which keeps the wheels
        // round: in an 84 by 56 box they sit at x 21 and 63 with a radius of about 10.
        for (float x : {0.25f, 0.75f}) {
            platform::fillCircle(p, {r.x + r.w * x, r.y + r.h * 0.76f}, r.h * 0.18f,
                                 Color::rgb(50, 50, 60));
            platform::fillCircle(p, {r.x + r.w * x, r.y + r.h * 0.76f}, r.h * 0.07f,
                                 Color::rgb(200, 200, 210));
        }
    });
    // The baby waiting at the bar's end.
    sprites.add("loading_baby", [](Painter& p, Rect r, Color c) {
        // Measuring by the shorter side keeps the face round and inside a box that is not square.
        float side = std::min(r.w, r.h);
        platform::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        platform::fillCircle(p, centre, side * 0.46f, c);
        Color eye = Color::rgb(58, 64, 92);
        platform::fillCircle(p, {centre.x - side * 0.15f, centre.y - side * 0.05f}, side * 0.06f,
                             eye);
        platform::fillCircle(p, {centre.x + side * 0.15f, centre.y - side * 0.05f}, side * 0.06f,
                             eye);
        platform::fillRoundedRect(
            p, {centre.x - side * 0.12f, centre.y + side * 0.15f, side * 0.24f, side * 0.08f},
            side * 0.04f, Color::rgb(230, 110, 130));
    });
}

}  // namespace

void buildLoadingScreen(Scene& scene) {
    // Over every screen but the consent screen and the message box.
    GameObject& panel =
        ownCanvasScreen(scene, "Loading", 5, Color::rgb(120, 196, 236), addLoadingSprites);
    auto& loading = panel.addComponent<LoadingLobby>();
    loading.Loading = &panel;
    label(box(scene, "title", panel.transform(), kTop, {500, 90}, {0, -260}), "TOY TRAILS", 72);

    GameObject& bar = box(scene, "bar", panel.transform(), kCentre, {2 * kBarHalf, 28}, {0, -80});
    auto& slider = bar.addComponent<platform::Slider>();
    slider.fill_color = palette::orange;
    loading.slider = &slider;
    // The end markers have no size and share the car's parent, so all three positions are measured
    // from the bar's centre.
    loading.start_point =
        &box(scene, "start", bar.transform(), kCentre, {}, {-kBarHalf, 0}).transform();
    loading.end_point = &box(scene, "end", bar.transform(), kCentre, {}, {kBarHalf, 0}).transform();
    GameObject& car = box(scene, "Car", bar.transform(), kCentre, {84, 56}, {-kBarHalf, 46});
    picture(car, "loading_car", palette::pink);
    loading.Car = &car.transform();
    // The baby hangs on the panel, not the bar; both are centred alike across, so x = 200 is 10
    // past the bar's end at 190.
    GameObject& baby =
        box(scene, "baby", panel.transform(), kCentre, {96, 96}, {kBarHalf + 10, 60});
    picture(baby, "loading_baby", Color::rgb(255, 220, 190));
    loading.baby = &baby;
    loading.txt_load =
        &label(box(scene, "txt_load", panel.transform(), kCentre, {300, 50}, {0, -140}), "0%", 36);
    label(box(scene, "caption", panel.transform(), kCentre, {460, 40}, {0, -200}), "Loading...", 28,
          palette::ink);
}

}  // namespace game::scene

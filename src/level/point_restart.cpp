/*
 * Runs a car's start marker: one endless tween set up at start, and a touch test on each fixed
 * step that ends in the controller's reset for this marker's car. The test gives up at the first
 * condition that fails, so the ray is cast only for an unclaimed touch while no path is being
 * drawn.
 */
#include "level/point_restart.h"

#include "core/car_tags.h"
#include "drive/drawline.h"
#include "drive/touch_ray.h"
#include "level/game_controller.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"
#include "screens/control_ui.h"

namespace game {

void Point_restart::start() {
    // The pulse is played on the first child, so the marker's own transform keeps its scale.
    Transform* pulse = transform().child(0);
    if (!pulse) return;
    engine()
        .tweens()
        .scale(*pulse, {1, 0, 1}, 0.6f)
        .setEase(platform::Ease::OutSine)
        .setLoops(-1, platform::LoopType::Restart);
}

void Point_restart::fixedUpdate() {
    GameController* gc = GameController::Instants;
    const drawline* lines = drawline::Instants;
    const platform::Input& input = engine().input();
    if (!gc || input.touchCount() == 0 || !lines || lines->is_have_drawing) return;
    // A touch that began on the screens' buttons or panels is theirs, as for drawing.
    const platform::Touch touch = input.getTouch(0);
    if (input.isClaimed(touch.finger_id)) return;
    platform::RaycastHit hit;
    if (!touchRaycast(engine(), gc->MainCam, touch.position, kUnlimitedRay, ~0, hit)) return;
    // The object is matched by name: a marker with cartag "0" answers only to "restart_car_0".
    if (!hit.gameObject || hit.gameObject->name() != "restart_car_" + cartag) return;
    gc->ResetPositionCar(cartag);
    if (Control_UI::Instance && Control_UI::Instance->Btn_changeskin)
        Control_UI::Instance->Btn_changeskin->setActive(true);
}

}  // namespace game

// The car's drive: creation, the drive start, reset and the riding figure.
#include "drive/move_to_line.h"

#include "core/car_tags.h"
#include "core/text.h"
#include "drive/drawline.h"
#include "drive/drive_values.h"
#include "level/game_controller.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/loop/engine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_service.h"
#include "screens/control_ui.h"

namespace game {

using namespace drive_values;

// A tag "car_2" gives car_tag "2", finishTag "finish_2" and car_index_ 2. If the second piece is
// no number or lies outside the slots, finishTag is still set but car_index_ keeps its initial
// value.
void moveToLine::awake() {
    Instants = this;
    auto pieces = split(gameObject().tag(), '_');
    if (pieces.size() >= 2) {
        car_tag = pieces[1];
        finishTag = "finish_" + pieces[1];
        if (auto k = parseInt(pieces[1]); k && *k >= 0 && *k < kCarSlots) car_index_ = *k;
    }
    rigidbody = getComponent<platform::Rigidbody>();
}

// Relies on awake having read car_index_ from the tag.
void moveToLine::start() {
    GameController* gc = GameController::Instants;
    if (gc && car_index_ >= 0 && car_index_ < static_cast<int>(gc->arr_pos_restart.size()))
        restart_car = gc->arr_pos_restart[static_cast<size_t>(car_index_)];
}

moveToLine::~moveToLine() {
    // Every car writes Instants in awake, so only the car it still points to may clear it.
    if (Instants == this) Instants = nullptr;
}

// Points straight into drawline's stored paths, so clearing a route there also empties what the
// caller sees. Null means there is no drawline or no valid index.
const std::vector<Vec2>* moveToLine::path() const {
    drawline* lines = drawline::Instants;
    if (!lines || car_index_ < 0 ||
        car_index_ >= static_cast<int>(lines->multi_fingerPositions.size()))
        return nullptr;
    return &lines->multi_fingerPositions[static_cast<size_t>(car_index_)];
}

GameObject* moveToLine::findFinish() const {
    return finishTag.empty() ? nullptr : scene().findWithTag(finishTag);
}

void moveToLine::StartGame() {
    const std::vector<Vec2>* points = path();
    if (!points || points->size() < 3) return;
    // Comes before the settings below, because resetCar clears is_start_moving and would stop the
    // drive again.
    resetCar();
    if (Control_UI* ui = Control_UI::Instance)
        for (GameObject* button : {ui->btn_refresh, ui->btn_next_level})
            if (button) button->setActive(false);
    is_start_moving = true;
    is_moving = false;
    speed = kOutwardSpeed;
    is_moving_back = false;
    if (rigidbody) {
        rigidbody->use_gravity = false;
        rigidbody->detect_collisions = true;
    }
    // The shown line ends where the finger lifted; the route ends on the finish itself.
    GameController* gc = GameController::Instants;
    if (gc && gc->Line_Move)
        for (Transform* child : gc->Line_Move->transform().children()) {
            if (!child->gameObject().compareTag(gameObject().tag())) continue;
            auto* line = child->gameObject().getComponent<platform::LineRenderer>();
            int count = line ? line->positionCount() : 0;
            // The line holds smoothed samples, so its count normally differs from the route's.
            // With 5 route points and 33 samples the finish goes in at index 33, making 34; equal
            // counts leave the line alone.
            if (line && count != static_cast<int>(points->size())) {
                line->setPositionCount(count + 1);
                line->setPosition(count, {points->back().x, kTargetHeight, points->back().y});
            }
            break;
        }
    playFigure("run");
}

void moveToLine::resetCar() {
    // Tweens are ended first, so that none still running on the car works against the state set
    // below.
    engine().tweens().kill(gameObject());
    if (rigidbody) {
        rigidbody->setVelocity({});
        rigidbody->setAngularVelocity({});
    }
    is_start_moving = false;
    is_moving = false;
    is_have_collider = false;
    is_collider_finish = false;
    is_out_line = false;
    // With is_start_moving and is_have_collider also false, this is the state in which carFacing
    // turns its model back along the car.
    countPoint = 0;
    have_item.clear();
    if (rigidbody) rigidbody->constraints = platform::RigidbodyConstraints::fullyLocked();
    GameController* gc = GameController::Instants;
    // The finish gets its original material back only if it is found and the car's index has an
    // entry in the list; otherwise its look is left unchanged.
    if (GameObject* finish = findFinish();
        finish && gc && car_index_ >= 0 &&
        car_index_ < static_cast<int>(gc->listOriginMaterialFinish.size()))
        if (auto* look = finish->getComponent<platform::Renderer>())
            look->material = gc->listOriginMaterialFinish[static_cast<size_t>(car_index_)];
    if (car_model) car_model->setLocalRotation(Quat::identity());
    playFigure("idle");
    setFigureOrder(2);
    if (Effect_Home) Effect_Home->setActive(false);
    for (GameObject* icon : list_item_give)
        if (icon) icon->setActive(false);
}

// The flag outlasts the animation: until it is cleared, as resetCar does, drawline will not pick
// this car and carFacing keeps a stopped car's picture turned as it was.
void moveToLine::setCry() {
    is_have_collider = true;
    playFigure("cry");
}

// A car without a figure, or whose figure has no skeleton animation, is passed over, so callers
// need no test.
void moveToLine::playFigure(const std::string& animation) {
    if (!Persion_Spine) return;
    if (auto* figure = Persion_Spine->getComponent<platform::SkeletonAnimation>())
        figure->setAnimation(0, animation, true);
}

void moveToLine::setFigureOrder(int order) {
    if (!Persion_Spine) return;
    if (auto* look = Persion_Spine->getComponent<platform::Renderer>()) look->sorting_order = order;
}

// A sign of -1 gives the scale (-0.3, 0.3, 0.3), which mirrors the figure; a value other than 1 or
// -1 would also stretch it.
void moveToLine::setFigureFacing(float sign) {
    if (Persion_Spine)
        Persion_Spine->transform().setLocalScale({sign * kFigureScale, kFigureScale, kFigureScale});
}

}  // namespace game

// Putting cars back on their start points while the player draws.
#include "core/car_tags.h"
#include "core/text.h"
#include "drive/drawline.h"
#include "drive/move_to_line.h"
#include "level/game_controller.h"
#include "obstacles/board_piece.h"
#include "obstacles/boss_enemy.h"
#include "pickups/control_key.h"
#include "pickups/item_earn.h"
#include "pickups/switch_door.h"
#include "platform/loop/engine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_service.h"

namespace game {

// Slot k must be below arr_pos_car.size() and hold a car, since the pointer is used without a
// test. The position slides back over 0.2 s, while the rotation and the finish material are set at
// once.
void GameController::returnCar(size_t k) {
    GameObject* car = arr_pos_car[k];
    auto& tweens = engine().tweens();
    // Has to come before the new move is started: a tween left running would pull the car against
    // the slide, and a later kill would stop the slide itself.
    tweens.kill(*car);
    if (auto* drive = car->getComponent<moveToLine>()) drive->resetCar();
    auto* body = car->getComponent<platform::Rigidbody>();
    // Collisions stay off while the car slides across the board, so what it passes on the way does
    // not count as a hit; the completion callback turns them on again.
    if (body) body->detect_collisions = false;
    // A slot with no recorded start uses the car's present position, so the tween goes nowhere but
    // its callback still restores collisions.
    Vec3 start = k < list_pos_car.size() ? list_pos_car[k] : car->transform().localPosition();
    // The car can be destroyed during the slide; the weak handle lets the callback notice that and
    // leave.
    auto alive = car->weak();
    tweens.localMove(car->transform(), start, 0.2f)
        .setEase(platform::Ease::OutSine)
        .onComplete([alive] {
            if (!alive) return;
            if (auto* b = alive->getComponent<platform::Rigidbody>()) b->detect_collisions = true;
        });
    if (k < list_rot_car.size()) car->transform().setRotation(list_rot_car[k]);
    // Undoes the material that effect_finish::recolourFinish may have put on this slot's finish.
    if (GameObject* finish = scene().findWithTag(finishTag(static_cast<int>(k))))
        if (auto* r = finish->getComponent<platform::Renderer>();
            r && k < listOriginMaterialFinish.size())
            r->material = listOriginMaterialFinish[k];
}

// With arm_boss false, a boss keeps its is_have_collider flag as it is; the reset methods below
// all pass false.
void GameController::resetBoardObjects(bool arm_boss) {
    if (!Ob_enemy) return;
    for (Transform* child : Ob_enemy->transform().children()) {
        GameObject& o = child->gameObject();
        if (auto* c = o.getComponent<board_piece>()) c->resetEnemy();
        if (auto* c = o.getComponent<Control_key>()) c->resetEnemy();
        if (auto* c = o.getComponent<Item_earn>()) c->resetEnemy();
        if (auto* c = o.getComponent<switch_door>()) c->resetSwitch();
        if (auto* c = o.getComponent<boss_enemy>(); c && arm_boss) c->is_have_collider = false;
    }
}

// Takes the bare number: "2" selects lines tagged "car_2". Cars all go back, inactive ones
// included, but lines with other tags keep their points.
void GameController::ResetPositionCar(const std::string& id) {
    for (size_t k = 0; k < arr_pos_car.size(); ++k) returnCar(k);
    const std::string tag = "car_" + id;
    if (Line_Move)
        for (Transform* child : Line_Move->transform().children()) {
            if (!child->gameObject().compareTag(tag)) continue;
            if (auto* line = child->gameObject().getComponent<platform::LineRenderer>())
                line->setPositionCount(0);
            // An id that is not a number still empties its line but clears no finger path.
            if (auto k = parseInt(id); k && drawline::Instants)
                drawline::Instants->ClearFingerPos(*k);
        }
    resetBoardObjects(false);
}

void GameController::ResetPositionWhenClickCarFail() {
    for (size_t k = 0; k < arr_pos_car.size(); ++k)
        if (arr_pos_car[k]->activeSelf()) returnCar(k);
    if (Line_Move)
        for (Transform* child : Line_Move->transform().children())
            if (auto* line = child->gameObject().getComponent<platform::LineRenderer>())
                line->setPositionCount(0);
    // Clears the inner paths and keeps the outer list's size, so indexes into it stay valid.
    if (drawline::Instants)
        for (auto& path : drawline::Instants->multi_fingerPositions) path.clear();
    resetBoardObjects(false);
}

// Here id is the whole tag, compared as given, unlike in ResetPositionCar, which adds "car_"
// itself. Drawn lines and finger paths are left alone.
void GameController::ResetPositionCarNotMe(const std::string& id) {
    for (size_t k = 0; k < arr_pos_car.size(); ++k)
        if (arr_pos_car[k]->activeSelf() && !arr_pos_car[k]->compareTag(id)) returnCar(k);
    resetBoardObjects(false);
}

void GameController::Add_Effect_Collider(float px, float py, float pz, float rx, float ry, float rz,
                                         float rw) {
    if (!pre_vfx_collider) return;
    GameObject& effect = scene().instantiate(pre_vfx_collider, {px, py, pz}, Quat{rx, ry, rz, rw});
    if (effectGame) effect.transform().setParent(&effectGame->transform(), false);
}

}  // namespace game

/*
 * Places a collectable item, hands it to the car that touches it, and plays a spinning shrink
 * before deactivating it. The car receives a text entry naming the item and its intended player;
 * no match is checked here. ishavecollider links the parts: it blocks a second collection, turns
 * on the spin in update, and is cleared by resetEnemy.
 */
#include "pickups/item_earn.h"

#include "core/board_placement.h"
#include "core/car_tags.h"
#include "drive/move_to_line.h"
#include "pickups/item_jump.h"
#include "pickups/pickup_collection.h"
#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween_service.h"
#include "screens/sound_manager.h"

namespace game {

namespace {
constexpr float kSpinPerFrame = 10;
}  // namespace

void Item_earn::startEnemyMove(float x, float z) {
    clearCollectionEffect(gameObject());
    // The collection sequence runs on the item itself: finishing the item's tweens ends it.
    engine().tweens().kill(gameObject(), true);
    placeOnBoard(gameObject(), {x, z}, 0.1f);
    // Must follow the kill above: finishing the shrink leaves the child at scale zero, which would
    // undo an earlier restore.
    if (Transform* shown = transform().child(0)) shown->setLocalScale(Vec3::one());
    save_pos_start = {x, z};
}

void Item_earn::resetEnemy() {
    startEnemyMove(save_pos_start.x, save_pos_start.z);
    if (auto* body = getComponent<platform::Rigidbody>()) body->is_kinematic = false;
    if (auto* box = getComponent<platform::BoxCollider>()) box->setEnabled(true);
    ishavecollider = false;
    // Collection may have stopped the hover, so it is started afresh.
    if (auto* hover = gameObject().getComponentInChildren<Item_jump>(true)) hover->Ani_Idle();
}

void Item_earn::onCollisionEnter(const platform::Collision& collision) {
    if (ishavecollider || !collision.gameObject || !isCarTag(collision.gameObject->tag())) return;
    // Item type 1 for player 0 is stored as "1_0". A tagged object without moveToLine still uses
    // up the item, but nothing is recorded.
    if (auto* car = collision.gameObject->getComponent<moveToLine>())
        car->have_item.push_back(std::to_string(item_type) + "_" + std::to_string(type_player));
    collect(gameObject(), par_earn);
    ishavecollider = true;

    Transform* shown = transform().child(0);
    if (!shown) return;
    auto& tweens = engine().tweens();
    tweens.kill(shown->gameObject());
    auto alive = gameObject().weak();
    // The sequence belongs to the item, not the shrinking child, so startEnemyMove can finish it
    // through the item's own object. It lasts 0.3 s: 0.1 s of delay and 0.2 s of shrinking.
    tweens.sequence(&gameObject())
        .append(tweens.scale(*shown, Vec3::zero(), 0.2f)
                    .setDelay(0.1f)
                    .setEase(platform::Ease::OutSine))
        .onComplete([alive] {
            if (alive) alive->setActive(false);
        });
}

void Item_earn::update() {
    if (!ishavecollider) return;
    Vec3 e = transform().eulerAngles();
    // The step is per frame, not per second: at 60 frames a second, the 0.3 s collection turns the
    // item by about 180. Tilt on x and z is reset to zero.
    transform().setEulerAngles({0, e.y + kSpinPerFrame, 0});
}

}  // namespace game

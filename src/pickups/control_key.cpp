/*
 * Arms a bobbing key on the board and handles its collection by a car. Arming places the key,
 * restores its scale and starts an endless bob on the first child; the root stays put, so the
 * collider does not bob. A car's touch grants the reward, switches off contact through collect,
 * then sinks and squashes the child before the whole object is deactivated. A new attempt goes
 * through resetEnemy, which arms the key again at the position saved by the last startEnemyMove.
 */
#include "pickups/control_key.h"

#include "core/board_placement.h"
#include "core/car_tags.h"
#include "level/game_controller.h"
#include "pickups/local_move_z.h"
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

// Local z of the visible key: its resting place and the top of its bob.
constexpr float kRestZ = 0;
constexpr float kBobTopZ = 0.3f;

}  // namespace

void Control_key::startEnemyMove(float x, float z) {
    clearCollectionEffect(gameObject());
    placeOnBoard(gameObject(), {x, z}, 0.1f);
    transform().setLocalScale(Vec3::one());
    save_pos_start = {x, z};
    Transform* shown = transform().child(0);
    if (!shown) return;
    shown->setLocalScale(Vec3::one());
    auto& tweens = engine().tweens();
    // The bob loops for ever, so without this kill each new attempt would add another tween
    // writing the same z.
    tweens.kill(shown->gameObject());
    // The bob starts from rest, or an attempt started mid-bob would narrow it for good.
    Vec3 p = shown->localPosition();
    shown->setLocalPosition({p.x, p.y, kRestZ});
    localMoveZ(tweens, *shown, kBobTopZ, 0.5f)
        .setEase(platform::Ease::OutSine)
        .setLoops(-1, platform::LoopType::Yoyo);
}

void Control_key::resetEnemy() {
    startEnemyMove(save_pos_start.x, save_pos_start.z);
    // Undoes what collect did to the body and collider; both are optional.
    if (auto* body = getComponent<platform::Rigidbody>()) body->is_kinematic = false;
    if (auto* box = getComponent<platform::BoxCollider>()) box->setEnabled(true);
    ishavecollider = false;
}

void Control_key::onCollisionEnter(const platform::Collision& collision) {
    // The flag keeps a second contact from paying out again, even on a key with no box collider to
    // disable.
    if (ishavecollider || !collision.gameObject || !isCarTag(collision.gameObject->tag())) return;
    if (GameController* gc = GameController::Instants) {
        gc->coin_each_level += 1;
        gc->earnKeyInLevel = true;
    }
    collect(gameObject(), par_earn);
    ishavecollider = true;

    Transform* shown = transform().child(0);
    if (!shown) return;
    auto& tweens = engine().tweens();
    tweens.kill(shown->gameObject());
    localMoveZ(tweens, *shown, kRestZ, 0.3f).setEase(platform::Ease::OutSine);
    auto alive = gameObject().weak();
    // The delay equals the 0.3 s drop, so the key flattens only after landing and is deactivated
    // about 0.4 s after the touch. The weak reference covers a key destroyed in between.
    tweens.scale(*shown, {0, 0.3f, 0}, 0.1f)
        .setDelay(0.3f)
        .setEase(platform::Ease::OutSine)
        .onComplete([alive] {
            if (alive) alive->setActive(false);
        });
}

}  // namespace game

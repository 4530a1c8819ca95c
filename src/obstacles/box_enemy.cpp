/*
 * Switches a box between locked and loose through its body's constraints. Placing it saves its
 * cell and locks it, the first touch by a player car or an object tagged "enemy" frees it, and a
 * reset undoes whatever motion followed.
 */
#include "obstacles/box_enemy.h"

#include "core/board_placement.h"
#include "obstacles/car_touch.h"
#include "platform/math/quat.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace game {

namespace {
constexpr float kHeight = 0.3f;
}

void box_enemy::startEnemyMove(float x, float z) {
    placeOnBoard(gameObject(), {x, z}, kHeight);
    save_pos_start = {x, z};
    if (rigidbody) rigidbody->constraints = platform::RigidbodyConstraints::fullyLocked();
}

void box_enemy::resetEnemy() {
    if (rigidbody) {
        // Cleared so that the motion of the last push does not carry over into the next attempt.
        rigidbody->setVelocity({});
        rigidbody->setAngularVelocity({});
        rigidbody->constraints = platform::RigidbodyConstraints::fullyLocked();
    }
    transform().setPosition({save_pos_start.x, kHeight, save_pos_start.z});
    // A freed box can tip over as well as slide, so its rotation is restored too.
    transform().setRotation(Quat::identity());
}

void box_enemy::onCollisionEnter(const platform::Collision& collision) {
    bool loosens = touchedByPlayerCar(collision) || collision.gameObject->compareTag("enemy");
    if (loosens && rigidbody) rigidbody->constraints = platform::RigidbodyConstraints::free();
}

void box_enemy::startOnBoard(const PieceStart& start) {
    startEnemyMove(start.at.x, start.at.z);
}

}  // namespace game

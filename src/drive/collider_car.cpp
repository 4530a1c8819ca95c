/*
 * Writes one log line when the physics reports that the car's body has begun to touch something,
 * giving the car's tag, the other object and the car's place on the board.
 */
#include "drive/collider_car.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace game {

void Collider_car::start() {
    rigidbody = getComponent<platform::Rigidbody>();
}

void Collider_car::onCollisionEnter(const platform::Collision& collision) {
    const platform::GameObject* other = collision.gameObject;
    platform::Vec3 at = transform().position();
    // A contact without an object is logged as "?".
    platform::log::info("car contact: " + gameObject().tag() + " touched " +
                        (other ? other->name() + " (" + other->tag() + ")" : std::string("?")) +
                        " at " + std::to_string(at.x) + ", " + std::to_string(at.z));
}

}  // namespace game

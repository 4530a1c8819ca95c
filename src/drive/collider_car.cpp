#include "drive/collider_car.h"

#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"

namespace game {

void Collider_car::start() {
    rigidbody = getComponent<platform::Rigidbody>();
}

void Collider_car::onCollisionEnter(const platform::Collision&) {
    platform::log::info("car contact");
}

}  // namespace game

/*
 * Registers a collider with its engine's physics world on enabling and withdraws it again:
 * disabling goes through remove, which queues exit events, while destruction goes through forget,
 * which queues none.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace platform {

Collider::~Collider() {
    if (world_) world_->forget(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (Rigidbody* body : gameObject().getComponents<Rigidbody>())
        if (body->enabled()) return body;
    return nullptr;
}

void Collider::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::of(engine())) world->add(*this);
}

void Collider::onDisable() {
    if (world_) world_->remove(*this);
}

}  // namespace platform

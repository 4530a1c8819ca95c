/*
 * Keeps the velocities game code sets, with one flag marking either as new, and tells the engine's
 * physics world when the body is enabled, disabled or destroyed. With no world attached, those
 * notices are skipped.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/physics_world.h"

namespace platform {

Rigidbody::~Rigidbody() {
    if (PhysicsWorld* world = PhysicsWorld::of(engine())) world->forgetBody(*this);
}

void Rigidbody::setVelocity(Vec3 v) {
    velocity_ = v;
    velocity_set_ = true;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    angular_velocity_ = w;
    velocity_set_ = true;
}

void Rigidbody::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::of(engine())) world->bodyChanged(gameObject());
}

void Rigidbody::onDisable() {
    if (PhysicsWorld* world = PhysicsWorld::of(engine())) world->bodyChanged(gameObject());
}

}  // namespace platform

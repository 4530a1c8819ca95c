#pragma once

#include "platform/math/vec.h"
#include "platform/physics/rigidbody_constraints.h"
#include "platform/scene/component.h"

namespace platform {

// Makes the colliders of its object a moving body. Dynamic bodies are moved by the physics
// world and write their pose back to the transform after each step; setting the transform
// teleports them. Kinematic bodies follow their transform and push dynamic ones. Settings
// take effect at the next physics step.
class Rigidbody : public Behaviour {
  public:
    ~Rigidbody() override;

    float mass = 1;
    bool use_gravity = true;
    bool is_kinematic = false;
    // Share of its velocity a dynamic body loses per second (0 keeps it sliding, 1 nearly
    // stops it within a second); lets a pushed body come to rest without a floor.
    float drag = 0;
    // Off: no contacts, no triggers and no blocking; ray casts and overlap tests still see it.
    bool detect_collisions = true;
    RigidbodyConstraints constraints;

    // World units per second; components on frozen axes are dropped at the next step.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v);
    // Radians per second about each world axis.
    Vec3 angularVelocity() const { return angular_velocity_; }
    void setAngularVelocity(Vec3 w);

    void onEnable() final;
    void onDisable() final;

  private:
    friend class PhysicsWorld;
    friend struct PhysicsEntry;
    Vec3 velocity_;
    Vec3 angular_velocity_;
    bool velocity_set_ = false;  // by game code since the last step
};

}  // namespace platform

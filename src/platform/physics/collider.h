#pragma once

#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;

// The shape an object occupies for contacts and ray casts. A collider takes part in the
// physics world of its engine while it is enabled on an active object. Without a rigid body
// on the same object it is static: it follows its transform and never reacts to pushes.
// It is a Behaviour only to hear about activation, deactivation and destruction.
class Collider : public Behaviour {
  public:
    ~Collider() override;

    // Overlaps are reported as trigger callbacks and never block.
    bool is_trigger = false;

    // The enabled rigid body on this collider's object, if any.
    Rigidbody* attachedRigidbody() const;
    // Whether it takes part in a physics world now.
    bool registered() const { return world_ != nullptr; }

    void onEnable() final;
    void onDisable() final;

  protected:
    Collider() = default;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;  // set while registered
};

// An axis-aligned box in the object's local space, scaled with the object.
class BoxCollider : public Collider {
  public:
    Vec3 size = Vec3::one();
    Vec3 center;
};

}  // namespace platform

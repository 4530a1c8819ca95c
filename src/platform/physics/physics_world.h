#pragma once

#include <memory>
#include <vector>

#include "platform/loop/systems.h"
#include "platform/math/vec.h"
#include "platform/physics/raycast_hit.h"

namespace platform {

class Collider;
class Engine;
class GameObject;
class Rigidbody;

// The 3D physics of one engine: box colliders, rigid bodies, contacts, triggers and queries.
// It attaches itself to the engine when made and detaches when destroyed; it must not outlive
// the engine. Colliders on active objects, made before or after the world, take part.
//
// A step: colliders that left are dropped (ending their contacts); static and kinematic
// colliders, and dynamic bodies whose transform game code set, take their pose from the
// transform; the world advances; dynamic bodies write their pose back; contact and trigger
// callbacks follow, to every behaviour on both objects. Pairs need at least one rigid body
// (kinematic ones included), so two static colliders never report each other.
class PhysicsWorld final : public PhysicsSystem {
  public:
    explicit PhysicsWorld(Engine& engine);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    // The world attached to `engine`, or null.
    static PhysicsWorld* of(Engine& engine);

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);
    // Whether ray casts and overlap tests see trigger colliders (they do by default).
    bool queriesHitTriggers() const { return queries_hit_triggers_; }
    void setQueriesHitTriggers(bool hit) { queries_hit_triggers_ = hit; }

    // Whether colliders on layers `a` and `b` (0 to 31) make contacts with each other; every
    // pair of layers does until told otherwise. Queries see every layer whatever this says.
    // Pairs already touching when their layers stop colliding end with their exits at the
    // next step. An object moved to another layer keeps the pairs it has until they part.
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    void step(float dt) override;

    // Defined by the world's own sources only.
    struct Impl;

    // The nearest collider along the ray within `max_distance` (infinity allowed) on a layer
    // of `layer_mask`. A ray starting inside a collider does not hit that collider.
    bool raycast(Vec3 origin, Vec3 direction, float max_distance, RaycastHit& hit,
                 int layer_mask = ~0) const;
    // Every collider on a layer of `layer_mask` touching the sphere, in registration order.
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, int layer_mask = ~0) const;
    // Whether any does: the same test, without a list to make.
    bool checkSphere(Vec3 center, float radius, int layer_mask = ~0) const;

  private:
    friend class Collider;
    friend class Rigidbody;

    void add(Collider& collider);
    // Ends the collider's contacts and delivers their exits (now, or after the callback in
    // progress).
    void remove(Collider& collider);
    // For a collider being destroyed: leaves without callbacks.
    void forget(Collider& collider);
    void bodyChanged(GameObject& object);
    void forgetBody(Rigidbody& body);

    Engine& engine_;
    Vec3 gravity_{0, -9.81f, 0};
    bool queries_hit_triggers_ = true;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform

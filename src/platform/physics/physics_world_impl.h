#pragma once

// Internal to the physics world's sources: the Bullet side of colliders and bodies.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/component.h"

namespace platform {

class BoxCollider;
class Scene;

inline btVector3 toBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat fromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

enum class BodyKind { kStatic, kKinematic, kDynamic };

// Everything that needs a new Bullet object when it changes.
struct BodyShape {
    Vec3 half_extents;
    BodyKind kind = BodyKind::kStatic;
    float mass = 0;
    bool trigger = false;
    bool detect = true;
    friend bool operator==(const BodyShape&, const BodyShape&) = default;
};

// One registered collider and its Bullet object.
struct PhysicsEntry {
    std::uint64_t id = 0;
    BoxCollider* collider = nullptr;
    Rigidbody* body = nullptr;  // enabled rigid body on the same object
    BodyShape shape;
    Vec3 offset;  // collider centre in world units, in the object's rotated frame
    std::unique_ptr<btBoxShape> bt_shape;
    std::unique_ptr<btRigidBody> bt_body;

    // The transform pose this world last wrote or read for a dynamic body; anything else
    // found there at the next step was set by game code.
    bool pose_known = false;
    Vec3 known_position;
    Quat known_rotation;
    // For a static or kinematic body: the steps in a row it was found where it was.
    int steps_still = 0;
    // For relative velocities: position at the previous step and the velocity at step start.
    Vec3 previous_position;
    Vec3 step_velocity;
    // What the last sync read: the transform's change mark, its scale and the collider's
    // centre. A static or kinematic body found with the same skips reading its pose.
    std::uint64_t synced_change = 0;
    Vec3 synced_scale;
    Vec3 synced_center;
    // Other registered colliders on the same object; with none this one carries its dynamics.
    int siblings = 0;

    // Whether no behaviour on the collider's object hears `hook`. A behaviour found not to
    // override it never will, so the answer is kept until the object gains a component.
    bool deafTo(Behaviour::Hook hook);
    std::uint16_t deaf_hooks = 0;
    size_t deaf_components = 0;

    // Brings the Bullet object in line with the collider, its body and its transform.
    void sync(PhysicsWorld::Impl& impl, Vec3 gravity, float dt);
    // A dynamic body's pose and velocities after a step, back to its object.
    void writeBack();

  private:
    BodyShape wantedShape(const PhysicsWorld::Impl& impl, Vec3 scale) const;
    // A static or kinematic body's pose for this step; still for two steps running, it sleeps.
    void settle(bool still, const btTransform& pose);
    void rebuild(PhysicsWorld::Impl& impl, const BodyShape& wanted, const btTransform& pose);
    void applyBodySettings(Vec3 gravity);
};

struct PhysicsEvent {
    enum class Kind { kEnter, kStay, kExit };
    Kind kind = Kind::kEnter;
    bool trigger = false;
    Collider* self = nullptr;
    Collider* other = nullptr;
    // The contact points in the step's pool, as seen by the first collider of the pair;
    // `flipped` turns their normals for the second one.
    std::uint32_t first_contact = 0;
    std::uint32_t contact_count = 0;
    bool flipped = false;
    Vec3 relative_velocity;
};

// A pair touching in this step, its contact points in the step's pool.
struct ShapeTouch {
    std::pair<std::uint64_t, std::uint64_t> key;  // entry ids, lower first
    PhysicsEntry* a = nullptr;
    PhysicsEntry* b = nullptr;
    bool trigger = false;
    std::uint32_t first_contact = 0;
    std::uint32_t contact_count = 0;
};

// A touching pair, keyed by the entry ids (lower first).
struct TouchingPair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
};

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    // Bit j of row i: layers i and j collide.
    std::array<std::uint32_t, 32> layers;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    PhysicsEntry* entryOf(const Collider* collider) const;
    // Forgets the entry's touching pairs, queueing their exits when `notify`.
    void endContacts(const PhysicsEntry& entry, bool notify);
    // Takes the entry out of the world and frees it.
    void drop(PhysicsEntry& entry);
    // Compares this step's touching pairs with the last step's and queues the callbacks.
    void collectContacts();
    // Delivers the queued callbacks, unless a delivery is already under way (it then takes
    // the new ones too).
    void dispatch(Scene& scene);

    // Pools for a few times the busiest board's hundred touching pairs, not Bullet's 4096
    // of each, which every new world would otherwise write through page by page; past them
    // Bullet takes the heap.
    btDefaultCollisionConfiguration configuration{[] {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = 256;
        pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return pools;
    }()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::uint64_t next_id = 1;
    std::vector<std::unique_ptr<PhysicsEntry>> entries;  // in registration order
    std::unordered_map<const Collider*, PhysicsEntry*> by_collider;
    std::map<std::pair<std::uint64_t, std::uint64_t>, TouchingPair> touching;

    std::vector<PhysicsEvent> events;
    bool dispatching = false;
    // Reused from step to step, so that a step allocates nothing once they have grown.
    std::vector<ShapeTouch> touches;
    std::vector<ContactPoint> contact_pool;
    Collision delivered;
};

// Layers are bits of a 32-bit mask.
inline bool isLayer(int layer) {
    return layer >= 0 && layer <= 31;
}

inline PhysicsEntry* entryOf(const btCollisionObject* object) {
    return static_cast<PhysicsEntry*>(object->getUserPointer());
}

}  // namespace platform

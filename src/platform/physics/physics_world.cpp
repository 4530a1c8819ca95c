/*
 * Mirrors box colliders and rigid bodies into a Bullet world and carries the simulated motion back
 * to the transforms. Each registered collider has one heap-allocated entry that owns its Bullet
 * shape and body, and the body's user pointer leads back to that entry, so its address must not
 * change. A step drops inactive colliders, syncs the remaining entries, advances Bullet, writes
 * dynamic poses back, then collects contacts and dispatches callbacks. The order matters: sync
 * detects teleports by comparing each transform with the pose remembered at the last write-back.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace platform {
namespace {

// Bullet keeps its collision margin inside boxes; thin boxes need a thinner one.
constexpr float kMaxMargin = 0.04f;
// A collider with a zero side still gets some thickness: size 0 becomes a half extent of 0.001,
// with a margin of 0.00025.
constexpr float kMinHalfExtent = 0.001f;
// Bullet treats a mass of zero as immovable, so a dynamic body with a zero or negative mass is
// raised to this.
constexpr float kMinMass = 1e-4f;
// Defaults of the common engines, so pushes feel the same.
constexpr float kFriction = 0.6f;
constexpr float kAngularDamping = 0.05f;

Vec3 absolute(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Gives 0 for a frozen axis and 1 for a free one: freezing only y yields (1, 0, 1).
btVector3 freeAxes(bool x, bool y, bool z) {
    return {x ? 0.0f : 1.0f, y ? 0.0f : 1.0f, z ? 0.0f : 1.0f};
}

// The first registered solid box in component order wins; a trigger wins only if there is no solid
// one. With trigger A, then solids B and C, the answer is B.
bool isPrimaryCollider(const PhysicsWorld::Impl& impl, const PhysicsEntry& entry) {
    // Only one collider can carry an object's dynamics, preferably a solid one; the others
    // follow its transform.
    BoxCollider* primary = nullptr;
    for (const auto& component : entry.collider->gameObject().components()) {
        auto* box = dynamic_cast<BoxCollider*>(component.get());
        if (!box || !impl.entryOf(box)) continue;
        if (!box->is_trigger) return box == entry.collider;
        if (!primary) primary = box;
    }
    return primary == entry.collider;
}

// Drops the pairs the filter no longer lets through; their contacts end at the next step.
struct DropRefusedPairs : btOverlapCallback {
    explicit DropRefusedPairs(const PairFilter& filter) : filter(filter) {}
    bool processOverlap(btBroadphasePair& pair) override {
        // Returning true tells Bullet to remove the pair.
        return !filter.needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
    }
    const PairFilter& filter;
};

}  // namespace

// Without a rigid body the kind stays static. Mass is filled in only for dynamic bodies, so
// changing the mass of a kinematic one does not force a rebuild.
BodyShape PhysicsEntry::wantedShape(const PhysicsWorld::Impl& impl, Vec3 scale) const {
    BodyShape s;
    // A mirrored object has a negative scale, but extents must be positive: size 2 at scale -3
    // gives a half extent of 3.
    Vec3 half = absolute(platform::scale(collider->size, scale)) * 0.5f;
    s.half_extents = {std::max(half.x, kMinHalfExtent), std::max(half.y, kMinHalfExtent),
                      std::max(half.z, kMinHalfExtent)};
    s.trigger = collider->is_trigger;
    if (body) {
        s.detect = body->detect_collisions;
        s.kind = !body->is_kinematic && (siblings == 0 || isPrimaryCollider(impl, *this))
                     ? BodyKind::kDynamic
                     : BodyKind::kKinematic;
        if (s.kind == BodyKind::kDynamic) s.mass = std::max(body->mass, kMinMass);
    }
    return s;
}

void PhysicsEntry::rebuild(PhysicsWorld::Impl& impl, const BodyShape& wanted,
                           const btTransform& pose) {
    // The world holds a plain pointer, so the old body has to leave before it is replaced and
    // destroyed below.
    if (bt_body) impl.world.removeRigidBody(bt_body.get());
    shape = wanted;
    btVector3 half = toBt(shape.half_extents);
    bt_shape = std::make_unique<btBoxShape>(half);
    // A smallest half extent of 0.1 gets a margin of 0.025; from 0.16 upwards the cap of 0.04
    // applies.
    bt_shape->setMargin(std::min(kMaxMargin, 0.25f * half.minAxis()));

    bool dynamic = shape.kind == BodyKind::kDynamic;
    btVector3 inertia(0, 0, 0);
    if (dynamic) bt_shape->calculateLocalInertia(shape.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(dynamic ? shape.mass : 0.0f, nullptr,
                                                  bt_shape.get(), inertia);
    info.m_startWorldTransform = pose;
    info.m_friction = kFriction;
    info.m_angularDamping = kAngularDamping;
    bt_body = std::make_unique<btRigidBody>(info);
    int flags = bt_body->getCollisionFlags();
    // Static colliders are flagged kinematic too, so both kinds can be moved by handing Bullet a
    // new pose.
    if (!dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (shape.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    bt_body->setCollisionFlags(flags);
    // Must come before the body is added, because addRigidBody gives the world's gravity to
    // dynamic bodies without this flag.
    if (dynamic && !body->use_gravity) bt_body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Adding the body can already ask the pair filter about overlaps, and the filter refuses a
    // body whose user pointer is null.
    bt_body->setUserPointer(this);
    impl.world.addRigidBody(bt_body.get());
    // Sleeping bodies would miss teleports and pairs between kinematic bodies.
    bt_body->forceActivationState(DISABLE_DEACTIVATION);
    steps_still = 0;
    // A new Bullet body starts at rest; copying the stored velocities keeps an object moving when,
    // say, its mass changes in flight.
    if (dynamic) {
        bt_body->setLinearVelocity(toBt(body->velocity_));
        bt_body->setAngularVelocity(toBt(body->angular_velocity_));
    }
    // Makes the next pose check treat the body as moved, whatever pose was known before.
    pose_known = false;
}

// Applies the settings that need no new Bullet object. It runs at each sync of a dynamic body, so
// changes made between steps are picked up without tracking them.
void PhysicsEntry::applyBodySettings(Vec3 gravity) {
    const RigidbodyConstraints& c = body->constraints;
    btVector3 linear = freeAxes(c.freeze_position_x, c.freeze_position_y, c.freeze_position_z);
    btVector3 angular = freeAxes(c.freeze_rotation_x, c.freeze_rotation_y, c.freeze_rotation_z);
    bt_body->setLinearFactor(linear);
    bt_body->setAngularFactor(angular);
    // Bullet multiplies velocity by (1 - damping) to the power of the step time, so a drag of 0.5
    // leaves half the speed after one second.
    bt_body->setDamping(std::clamp(body->drag, 0.0f, 1.0f), kAngularDamping);
    if (body->use_gravity) {
        bt_body->setFlags(bt_body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        bt_body->setGravity(toBt(gravity));
    } else {
        bt_body->setFlags(bt_body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        bt_body->setGravity(btVector3(0, 0, 0));
    }
    // Only a velocity set by game code replaces Bullet's own; otherwise the simulated one carries
    // on.
    if (body->velocity_set_) {
        bt_body->setLinearVelocity(toBt(body->velocity_));
        bt_body->setAngularVelocity(toBt(body->angular_velocity_));
    }
    // Bullet's factors scale forces and impulses, not velocity already present, so frozen axes are
    // cleared here: (3, -2, 1) with y frozen becomes (3, 0, 1).
    bt_body->setLinearVelocity(bt_body->getLinearVelocity() * linear);
    bt_body->setAngularVelocity(bt_body->getAngularVelocity() * angular);
}

void PhysicsEntry::settle(bool still, const btTransform& pose) {
    // A body left where it was for two steps running sleeps: Bullet then skips its pairs
    // with other sleepers (walls against walls), whose contacts stay those it found with
    // these very poses, and its velocity stays the one it measured for a step without
    // motion. It wakes the moment it is moved.
    steps_still = still ? steps_still + 1 : 0;
    if (steps_still < 2) {
        if (bt_body->getActivationState() != DISABLE_DEACTIVATION)
            bt_body->forceActivationState(DISABLE_DEACTIVATION);
        bt_body->setWorldTransform(pose);
    } else if (bt_body->getActivationState() != ISLAND_SLEEPING) {
        // Bullet wakes kinematic bodies after each step; this one sleeps on.
        bt_body->forceActivationState(ISLAND_SLEEPING);
    }
    pose_known = true;
    if (body) body->velocity_set_ = false;
}

// Has three paths: an unchanged static or kinematic body returns early, a changed one takes the
// transform's pose, and a dynamic one takes it only after a rebuild or a teleport. Dynamic bodies
// skip the shortcut because their settings are reapplied each time.
void PhysicsEntry::sync(PhysicsWorld::Impl& impl, Vec3 gravity, float dt) {
    const Transform& t = collider->transform();
    const std::uint64_t change = t.lastChange();
    if (bt_body && shape.kind != BodyKind::kDynamic && change == synced_change &&
        collider->center == synced_center && wantedShape(impl, synced_scale) == shape) {
        // Nothing moved it since the last step: the pose Bullet holds is the one it would
        // be given, and it measured no motion.
        step_velocity = {};
        settle(pose_known, bt_body->getWorldTransform());
        return;
    }
    synced_change = change;
    synced_center = collider->center;
    Vec3 scale = t.lossyScale();
    synced_scale = scale;
    Vec3 position = t.position();
    Quat rotation = t.rotation();
    // A new centre moves the box even where the object stays.
    const Vec3 centre_offset = platform::scale(collider->center, scale);
    const bool same_offset = centre_offset == offset;
    // Stored without the object's rotation, so that writeBack can turn it by the simulated
    // rotation before subtracting it.
    offset = centre_offset;
    btTransform pose(toBt(rotation), toBt(position + rotation * offset));

    BodyShape wanted = wantedShape(impl, scale);
    if (!bt_body || !(wanted == shape)) {
        rebuild(impl, wanted, pose);
        // Without this, a newly made entry would seem to have travelled from the origin to its
        // position within one step.
        previous_position = position;
    }
    // Moving 0.5 units in a step of 0.02 s gives 25 units per second; add passes a dt of 0, which
    // must not divide.
    Vec3 moved = dt > 0 ? (position - previous_position) / dt : Vec3{};
    previous_position = position;

    if (shape.kind != BodyKind::kDynamic) {
        settle(
            pose_known && same_offset && position == known_position && rotation == known_rotation,
            pose);
        known_position = position;
        known_rotation = rotation;
        step_velocity = moved;
        return;
    }
    // The comparison is exact, which works because the known pose was read back from this same
    // transform.
    bool teleported = !pose_known || !(position == known_position) || !(rotation == known_rotation);
    if (teleported) bt_body->setCenterOfMassTransform(pose);
    applyBodySettings(gravity);
    body->velocity_set_ = false;
    // Taken before the world advances, since resolving contacts changes the body's velocity.
    step_velocity = teleported ? moved : fromBt(bt_body->getLinearVelocity());
    known_position = position;
    known_rotation = rotation;
    pose_known = true;
}

void PhysicsEntry::writeBack() {
    Transform& t = collider->transform();
    const btTransform& pose = bt_body->getWorldTransform();
    Quat rotation = fromBt(pose.getRotation());
    // Bullet's origin is the box centre, not the object's position: a box at height 5 with an
    // offset of (0, 2, 0) and no rotation puts the object at 3.
    Vec3 position = fromBt(pose.getOrigin()) - rotation * offset;
    // Only a body that moved touches its transform, so parents' rounding does not creep in.
    if (!(position == known_position) || !(rotation == known_rotation)) {
        t.setPosition(position);
        t.setRotation(rotation);
    }
    // Read back instead of reusing the computed values: a parent's transform may round them, and
    // the next sync would mistake the difference for a teleport.
    known_position = t.position();
    known_rotation = t.rotation();
    body->velocity_ = fromBt(bt_body->getLinearVelocity());
    body->angular_velocity_ = fromBt(bt_body->getAngularVelocity());
}

// Bullet asks this before it keeps an overlapping pair, so a refused pair yields neither contacts
// nor trigger events.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const PhysicsEntry* ea = entryOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const PhysicsEntry* eb = entryOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    if (!ea || !eb) return false;
    if (!ea->shape.detect || !eb->shape.detect) return false;
    if (ea->shape.kind == BodyKind::kStatic && eb->shape.kind == BodyKind::kStatic) return false;
    const GameObject& oa = ea->collider->gameObject();
    const GameObject& ob = eb->collider->gameObject();
    if (&oa == &ob) return false;
    const int la = oa.layer();
    const int lb = ob.layer();
    // A layer outside 0 to 31 has no row in the table, so it collides with everything, as
    // layersCollide also reports.
    if (!isLayer(la) || !isLayer(lb)) return true;
    return ((layers[static_cast<size_t>(la)] >> lb) & 1u) != 0;
}

PhysicsWorld::Impl::Impl() {
    // The table has no initial value of its own; all bits set lets every pair of layers collide.
    filter.layers.fill(~0u);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
}

// Entries are declared after the world and so are destroyed first, while Bullet's destructor still
// visits the bodies registered with it.
PhysicsWorld::Impl::~Impl() {
    // Bullet objects must leave the world before it goes.
    for (auto& e : entries) world.removeRigidBody(e->bt_body.get());
}

PhysicsEntry* PhysicsWorld::Impl::entryOf(const Collider* collider) const {
    auto it = by_collider.find(collider);
    return it == by_collider.end() ? nullptr : it->second;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    impl_->world.setGravity(toBt(gravity_));
    engine.setPhysics(this);
    for (GameObject* root : engine.scene().roots())
        for (Collider* c : root->getComponentsInChildren<Collider>())
            if (c->isActiveAndEnabled()) add(*c);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& e : impl_->entries) e->collider->world_ = nullptr;
    // Another system may have taken this one's place in the engine, and that one must stay
    // attached.
    if (engine_.physics() == this) engine_.setPhysics(nullptr);
}

PhysicsWorld* PhysicsWorld::of(Engine& engine) {
    // Null both when the engine has no physics and when its physics is of another type.
    return dynamic_cast<PhysicsWorld*>(engine.physics());
}

void PhysicsWorld::setGravity(Vec3 gravity) {
    // Kept here as well because sync hands this value to each dynamic body that uses gravity.
    gravity_ = gravity;
    impl_->world.setGravity(toBt(gravity));
}

// Writes both rows, since the filter reads only one of them: for layers 3 and 5 that is bit 5 of
// row 3 and bit 3 of row 5. Layers out of range are ignored.
void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    if (!isLayer(a) || !isLayer(b)) return;
    auto& rows = impl_->filter.layers;
    const std::uint32_t bit_a = 1u << a;
    const std::uint32_t bit_b = 1u << b;
    if (collide) {
        rows[static_cast<size_t>(a)] |= bit_b;
        rows[static_cast<size_t>(b)] |= bit_a;
        return;
    }
    rows[static_cast<size_t>(a)] &= ~bit_b;
    rows[static_cast<size_t>(b)] &= ~bit_a;
    DropRefusedPairs drop(impl_->filter);
    // Bullet does not ask the filter again about pairs it already holds, so they are walked here;
    // the dispatcher lets it free their contact data.
    impl_->broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&drop,
                                                                            &impl_->dispatcher);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (!isLayer(a) || !isLayer(b)) return true;
    return ((impl_->filter.layers[static_cast<size_t>(a)] >> b) & 1u) != 0;
}

// Colliders other than boxes and those already registered are ignored.
void PhysicsWorld::add(Collider& collider) {
    auto* box = dynamic_cast<BoxCollider*>(&collider);
    if (!box || impl_->entryOf(&collider)) return;
    auto entry = std::make_unique<PhysicsEntry>();
    entry->id = impl_->next_id++;
    entry->collider = box;
    entry->body = collider.attachedRigidbody();
    // Stays valid after the move below, which transfers ownership but leaves the entry where it
    // is.
    PhysicsEntry& e = *entry;
    // Runs before the new entry joins the list, so it does not count itself. A third box on an
    // object ends with 2 siblings, and the other two rise from 1 to 2.
    for (auto& other : impl_->entries)
        if (&other->collider->gameObject() == &collider.gameObject()) {
            ++other->siblings;
            ++e.siblings;
        }
    impl_->entries.push_back(std::move(entry));
    // Has to precede the sync, where isPrimaryCollider skips boxes it cannot find in this map.
    impl_->by_collider[&collider] = &e;
    collider.world_ = this;
    // At once, so queries see the new collider before the next step.
    e.sync(*impl_, gravity_, 0);
}

// Only the pointer changes here; the next sync compares the wanted shape with the current one and
// rebuilds if the kind differs.
void PhysicsWorld::bodyChanged(GameObject& object) {
    for (auto& e : impl_->entries)
        if (&e->collider->gameObject() == &object) e->body = e->collider->attachedRigidbody();
}

// Matches by address alone, without reading the body or asking its object.
void PhysicsWorld::forgetBody(Rigidbody& body) {
    for (auto& e : impl_->entries)
        if (e->body == &body) e->body = nullptr;
}

void PhysicsWorld::step(float dt) {
    Impl& impl = *impl_;
    // Colliders of objects destroyed or deactivated since the last step; their exits wait for
    // the dispatch below.
    for (size_t i = 0; i < impl.entries.size();) {
        PhysicsEntry& e = *impl.entries[i];
        if (e.collider->isActiveAndEnabled()) {
            ++i;
            continue;
        }
        // Contacts end first because drop frees the entry. The index stays put, as the next entry
        // moves into this place.
        impl.endContacts(e, true);
        impl.drop(e);
    }
    for (auto& e : impl.entries) e->sync(impl, gravity_, dt);
    // With zero substeps Bullet advances by exactly dt in one go, without splitting or
    // interpolating; a dt of 0 simulates nothing.
    impl.world.stepSimulation(dt, 0);
    for (auto& e : impl.entries)
        if (e->shape.kind == BodyKind::kDynamic) e->writeBack();
    impl.collectContacts();
    // Last, so callbacks see the poses and velocities already written back.
    impl.dispatch(engine_.scene());
}

}  // namespace platform

/*
 * Answers ray casts and sphere overlaps against the colliders registered in the Bullet world. Both
 * queries pass a callback whose needsCollision defers to accepts, so the layer, trigger and
 * enabled rules are the same for the two; hits come back as Bullet objects and are mapped to
 * colliders through entryOf. Queries see the poses Bullet holds, so a transform moved by other
 * code counts only after the next sync.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/scene/game_object.h"

namespace platform {
namespace {

// Overlap tests count shapes this close as touching.
constexpr float kTouchSlack = 1e-4f;
constexpr float kMinRadius = 1e-4f;

bool accepts(const btBroadphaseProxy* proxy, int layer_mask, bool hit_triggers) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const PhysicsEntry* e = entryOf(object);
    if (!e || !e->collider->isActiveAndEnabled()) return false;
    if (e->collider->is_trigger && !hit_triggers) return false;
    int layer = e->collider->gameObject().layer();
    // A layer outside 0 to 31 is refused first, since the shift would be undefined for it. Layer 3
    // with mask 8 gives 8 >> 3 = 1 and passes; mask -1 passes all 32 layers.
    if (layer < 0 || layer > 31) return false;
    return ((static_cast<unsigned>(layer_mask) >> layer) & 1u) != 0;
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, int mask, bool triggers)
        : ClosestRayResultCallback(from, to), layer_mask(mask), hit_triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accepts(proxy, layer_mask, hit_triggers);
    }
    int layer_mask;
    bool hit_triggers;
};

struct SphereCallback : btCollisionWorld::ContactResultCallback {
    SphereCallback(const btCollisionObject& probe, int mask, bool triggers)
        : probe(probe), layer_mask(mask), hit_triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accepts(proxy, layer_mask, hit_triggers);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > kTouchSlack) return 0;
        // The probe may arrive on either side of the result. One box can report several points,
        // hence the search before it is added.
        const btCollisionObject* other =
            a->getCollisionObject() == &probe ? b->getCollisionObject() : a->getCollisionObject();
        PhysicsEntry* e = entryOf(other);
        if (e && std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
        return 0;
    }
    const btCollisionObject& probe;
    int layer_mask;
    bool hit_triggers;
    std::vector<PhysicsEntry*> found;
};

// Far enough to leave everything in the world behind; keeps hit fractions precise for
// rays of unlimited length.
float reachFrom(const btBroadphaseInterface& broadphase, const btVector3& origin) {
    // For bounds (-10, 0, -10) to (10, 5, 10) and an origin of (0, 1, 0), the farthest offsets are
    // (10, 4, 10) with a length of about 14.7, so the reach is 15.7.
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    btVector3 far((std::max)(std::fabs(lo.x() - origin.x()), std::fabs(hi.x() - origin.x())),
                  (std::max)(std::fabs(lo.y() - origin.y()), std::fabs(hi.y() - origin.y())),
                  (std::max)(std::fabs(lo.z() - origin.z()), std::fabs(hi.z() - origin.z())));
    return far.length() + 1.0f;
}

}  // namespace

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float max_distance, RaycastHit& hit,
                           int layer_mask) const {
    Vec3 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused too. `hit` is left
    // untouched whenever the result is false.
    if (dir == Vec3{} || !(max_distance > 0)) return false;
    btVector3 from = toBt(origin);
    float length = std::min(max_distance, reachFrom(impl_->broadphase, from));
    btVector3 to = toBt(origin + dir * length);
    RayCallback result(from, to, layer_mask, queries_hit_triggers_);
    impl_->world.rayTest(from, to, result);
    if (!result.hasHit()) return false;
    const PhysicsEntry* e = entryOf(result.m_collisionObject);
    hit.point = fromBt(result.m_hitPointWorld);
    hit.normal = fromBt(result.m_hitNormalWorld).normalized();
    hit.distance = result.m_closestHitFraction * length;
    hit.collider = e->collider;
    hit.gameObject = &e->collider->gameObject();
    return true;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius,
                                                   int layer_mask) const {
    // A radius of zero or less becomes 0.0001, which turns the query into nearly a point test.
    btSphereShape sphere(std::max(radius, kMinRadius));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    SphereCallback result(probe, layer_mask, queries_hit_triggers_);
    impl_->world.contactTest(&probe, result);
    // Sorted by id, so the result is in order of registration and does not depend on the order in
    // which Bullet met the shapes.
    std::sort(result.found.begin(), result.found.end(),
              [](const PhysicsEntry* a, const PhysicsEntry* b) { return a->id < b->id; });
    std::vector<Collider*> out;
    out.reserve(result.found.size());
    for (const PhysicsEntry* e : result.found) out.push_back(e->collider);
    return out;
}

}  // namespace platform

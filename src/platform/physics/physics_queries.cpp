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

bool accepts(const PhysicsEntry& e, int layer_mask, bool hit_triggers) {
    // The layer first: it turns most colliders away for the price of a shift.
    const int layer = e.collider->gameObject().layer();
    if (!isLayer(layer) || ((static_cast<unsigned>(layer_mask) >> layer) & 1u) == 0) return false;
    if (e.collider->is_trigger && !hit_triggers) return false;
    return e.collider->isActiveAndEnabled();
}

bool accepts(const btBroadphaseProxy* proxy, int layer_mask, bool hit_triggers) {
    const PhysicsEntry* e = entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return e && accepts(*e, layer_mask, hit_triggers);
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

// Whether the sphere reaches the entry's box, as Bullet last placed it: a box's faces are
// flat, and the margin Bullet keeps inside it is part of the box here.
bool touchesSphere(const PhysicsEntry& e, const btVector3& center, float radius) {
    const btVector3 local = e.bt_body->getWorldTransform().invXform(center);
    const btVector3 half = toBt(e.shape.half_extents);
    const btVector3 nearest(std::clamp(local.x(), -half.x(), half.x()),
                            std::clamp(local.y(), -half.y(), half.y()),
                            std::clamp(local.z(), -half.z(), half.z()));
    const float reach = radius + kTouchSlack;
    return (local - nearest).length2() <= reach * reach;
}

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

// Every registered collider is tested: a board holds a few dozen, fewer than a broadphase
// walk and a probe object would cost.
std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius,
                                                   int layer_mask) const {
    std::vector<Collider*> out;
    const btVector3 at = toBt(center);
    const float r = std::max(radius, kMinRadius);
    for (const auto& e : impl_->entries)
        if (accepts(*e, layer_mask, queries_hit_triggers_) && touchesSphere(*e, at, r))
            out.push_back(e->collider);
    return out;
}

bool PhysicsWorld::checkSphere(Vec3 center, float radius, int layer_mask) const {
    const btVector3 at = toBt(center);
    const float r = std::max(radius, kMinRadius);
    return std::any_of(impl_->entries.begin(), impl_->entries.end(), [&](const auto& e) {
        return accepts(*e, layer_mask, queries_hit_triggers_) && touchesSphere(*e, at, r);
    });
}

}  // namespace platform

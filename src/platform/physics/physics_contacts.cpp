/*
 * Turns Bullet's contact manifolds into enter, stay and exit events and delivers them to the
 * behaviours on both objects. collectContacts gathers the pairs touching now, compares them with
 * the remembered `touching` map and queues an event for either side; dispatch walks that queue and
 * deliver calls the hooks. Events refer to their contact points by index range in a shared pool,
 * which must therefore stay intact while such events are queued. remove and forget take a collider
 * out, with and without exit callbacks.
 */
#include <algorithm>

#include "platform/loop/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Shapes this close count as touching, so resting bodies do not flicker in and out.
constexpr float kContactOffset = 0.01f;

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

// Both sides share one range of points; the second event is marked flipped so that deliver turns
// the normals. Velocities are seen from the receiver: with a at 2 and b at 0.5 along an axis, a
// gets -1.5 and b gets 1.5.
void queuePair(std::vector<PhysicsEvent>& events, PhysicsEvent::Kind kind, const ShapeTouch& t) {
    PhysicsEvent for_a{kind, t.trigger, t.a->collider, t.b->collider, 0, 0, false, {}};
    PhysicsEvent for_b{kind, t.trigger, t.b->collider, t.a->collider, 0, 0, true, {}};
    if (!t.trigger) {
        for_a.first_contact = for_b.first_contact = t.first_contact;
        for_a.contact_count = for_b.contact_count = t.contact_count;
        for_a.relative_velocity = t.b->step_velocity - t.a->step_velocity;
        for_b.relative_velocity = -for_a.relative_velocity;
    }
    events.push_back(for_a);
    events.push_back(for_b);
}

// Built from the remembered pair, as there is no current touch to read. Its zero contact count
// means it does not hold on to the pool.
void queueExit(std::vector<PhysicsEvent>& events, const TouchingPair& pair) {
    events.push_back({PhysicsEvent::Kind::kExit, pair.trigger, pair.a, pair.b, 0, 0, false, {}});
    events.push_back({PhysicsEvent::Kind::kExit, pair.trigger, pair.b, pair.a, 0, 0, true, {}});
}

Behaviour::Hook hookOf(const PhysicsEvent& e) {
    using Kind = PhysicsEvent::Kind;
    switch (e.kind) {
        case Kind::kEnter:
            return e.trigger ? Behaviour::kTriggerEnter : Behaviour::kCollisionEnter;
        case Kind::kStay:
            return e.trigger ? Behaviour::kTriggerStay : Behaviour::kCollisionStay;
        case Kind::kExit:
            break;
    }
    return e.trigger ? Behaviour::kTriggerExit : Behaviour::kCollisionExit;
}

// A null self marks an event cancelled by forget, so it is tested before either collider is used.
// An object that is destroyed or inactive hears nothing, not even an exit.
void deliver(PhysicsWorld::Impl& impl, Scene& scene, const PhysicsEvent& e) {
    if (!e.self) return;
    GameObject& self = e.self->gameObject();
    if (self.destroyed() || !self.activeInHierarchy()) return;
    // A side that left after the pair was seen gets its exit, nothing else.
    if (e.kind != PhysicsEvent::Kind::kExit && (!e.self->registered() || !e.other->registered()))
        return;
    // The behaviours on the object now; any its callbacks add wait for the next event.
    const Behaviour::Hook hook = hookOf(e);
    const size_t count = self.components().size();
    auto receiver = [&](size_t i) -> Behaviour* {
        Behaviour* b = self.components()[i]->asBehaviour();
        return b && b->hears(hook) ? b : nullptr;
    };
    // Looks for a first listener before the contacts are copied, so an event nobody hears costs
    // little.
    size_t first = 0;
    while (first < count && !receiver(first)) ++first;
    if (first == count) return;

    using Kind = PhysicsEvent::Kind;
    if (e.trigger) {
        Collider& other = *e.other;
        for (size_t i = first; i < count; ++i) {
            Behaviour* b = receiver(i);
            if (!b) continue;
            switch (e.kind) {
                case Kind::kEnter:
                    scene.call(*b, "onTriggerEnter", [&] { b->onTriggerEnter(other); });
                    break;
                case Kind::kStay:
                    scene.call(*b, "onTriggerStay", [&] { b->onTriggerStay(other); });
                    break;
                case Kind::kExit:
                    scene.call(*b, "onTriggerExit", [&] { b->onTriggerExit(other); });
                    break;
            }
        }
        return;
    }
    // One buffer serves all deliveries and is overwritten by the next event, so a behaviour that
    // wants to keep the contacts must copy them.
    Collision& collision = impl.delivered;
    collision.gameObject = &e.other->gameObject();
    collision.collider = e.other;
    collision.relative_velocity = e.relative_velocity;
    collision.contacts.assign(impl.contact_pool.begin() + e.first_contact,
                              impl.contact_pool.begin() + e.first_contact + e.contact_count);
    // Pooled normals point towards side a; side b needs them reversed.
    if (e.flipped)
        for (ContactPoint& p : collision.contacts) p.normal = -p.normal;
    for (size_t i = first; i < count; ++i) {
        Behaviour* b = receiver(i);
        if (!b) continue;
        switch (e.kind) {
            case Kind::kEnter:
                scene.call(*b, "onCollisionEnter", [&] { b->onCollisionEnter(collision); });
                break;
            case Kind::kStay:
                scene.call(*b, "onCollisionStay", [&] { b->onCollisionStay(collision); });
                break;
            case Kind::kExit:
                scene.call(*b, "onCollisionExit", [&] { b->onCollisionExit(collision); });
                break;
        }
    }
}

}  // namespace

// The pair key holds the lower id first, so the entry may be on either side and the whole map is
// scanned.
void PhysicsWorld::Impl::endContacts(const PhysicsEntry& entry, bool notify) {
    for (auto it = touching.begin(); it != touching.end();) {
        if (it->first.first != entry.id && it->first.second != entry.id) {
            ++it;
            continue;
        }
        if (notify) queueExit(events, it->second);
        it = touching.erase(it);
    }
}

// The body leaves the world before the erase at the end destroys its entry. After that `entry`
// dangles, so nothing may follow that uses it. The other colliders on the same object each count
// one sibling less.
void PhysicsWorld::Impl::drop(PhysicsEntry& entry) {
    world.removeRigidBody(entry.bt_body.get());
    entry.collider->world_ = nullptr;
    by_collider.erase(entry.collider);
    for (auto& other : entries)
        if (other.get() != &entry &&
            &other->collider->gameObject() == &entry.collider->gameObject())
            --other->siblings;
    std::erase_if(entries,
                  [&](const std::unique_ptr<PhysicsEntry>& e) { return e.get() == &entry; });
}

// Remembers, as bits, the hooks no behaviour on this object hears, so the components are not
// scanned for every stay. A change in their number empties that memory; a hook that is heard is
// looked up anew.
bool PhysicsEntry::deafTo(Behaviour::Hook hook) {
    const auto& components = collider->gameObject().components();
    if (components.size() != deaf_components) {
        deaf_hooks = 0;
        deaf_components = components.size();
    }
    if (deaf_hooks & hook) return true;
    for (const auto& c : components)
        if (const Behaviour* b = c->asBehaviour(); b && b->hears(hook)) return false;
    deaf_hooks |= hook;
    return true;
}

void PhysicsWorld::Impl::collectContacts() {
    // The pool is only refilled once no queued event reads it (exits queued this step do not).
    if (std::none_of(events.begin(), events.end(),
                     [](const PhysicsEvent& e) { return e.contact_count > 0; }))
        contact_pool.clear();
    touches.clear();
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        PhysicsEntry* e0 = platform::entryOf(m.getBody0());
        PhysicsEntry* e1 = platform::entryOf(m.getBody1());
        if (!e0 || !e1) continue;
        // The lower id becomes side a, so a pair has one key whichever order Bullet reports: ids 7
        // and 3 give {3, 7}.
        bool swapped = e1->id < e0->id;
        ShapeTouch* touch = nullptr;
        for (int p = 0; p < m.getNumContacts(); ++p) {
            const btManifoldPoint& point = m.getContactPoint(p);
            // Bullet also keeps points of shapes that are merely near: a gap of 0.004 counts, one
            // of 0.03 does not. A manifold with no close point makes no touch.
            if (point.getDistance() > kContactOffset) continue;
            if (!touch) {
                touch = &touches.emplace_back();
                touch->key = swapped ? PairKey{e1->id, e0->id} : PairKey{e0->id, e1->id};
                touch->a = swapped ? e1 : e0;
                touch->b = swapped ? e0 : e1;
                touch->trigger = e0->shape.trigger || e1->shape.trigger;
                touch->first_contact = static_cast<std::uint32_t>(contact_pool.size());
            }
            // Bullet's normal points from body 1 towards body 0.
            Vec3 normal = fromBt(point.m_normalWorldOnB);
            contact_pool.push_back(
                {fromBt((point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f),
                 swapped ? -normal : normal, point.getDistance()});
            ++touch->contact_count;
        }
    }
    // In pair order; a pair met in several manifolds becomes one touch with all their points,
    // in the order the manifolds came (their points were pooled in that order).
    std::sort(touches.begin(), touches.end(), [](const ShapeTouch& x, const ShapeTouch& y) {
        return x.key != y.key ? x.key < y.key : x.first_contact < y.first_contact;
    });
    size_t kept = 0;
    for (size_t i = 0; i < touches.size(); ++i) {
        // A touch needs one unbroken range, so both are copied to the end of the pool. Points 0-1
        // and 5-7 in a pool of 8 become 8-12, a count of 5.
        if (kept > 0 && touches[kept - 1].key == touches[i].key) {
            ShapeTouch& into = touches[kept - 1];
            const auto first = static_cast<std::uint32_t>(contact_pool.size());
            for (std::uint32_t k = 0; k < into.contact_count; ++k)
                contact_pool.push_back(contact_pool[into.first_contact + k]);
            for (std::uint32_t k = 0; k < touches[i].contact_count; ++k)
                contact_pool.push_back(contact_pool[touches[i].first_contact + k]);
            into.first_contact = first;
            into.contact_count += touches[i].contact_count;
            continue;
        }
        touches[kept++] = touches[i];
    }
    touches.resize(kept);
    // The binary search relies on the sort by key above.
    auto found = [&](const PairKey& key) -> const ShapeTouch* {
        auto it = std::lower_bound(touches.begin(), touches.end(), key,
                                   [](const ShapeTouch& t, const PairKey& k) { return t.key < k; });
        return it != touches.end() && it->key == key ? &*it : nullptr;
    };

    // A pair that changed between solid and trigger also ends here under its old kind; being
    // erased, it enters again under the new one below.
    for (auto it = touching.begin(); it != touching.end();) {
        const ShapeTouch* now = found(it->first);
        if (now && now->trigger == it->second.trigger) {
            ++it;
            continue;
        }
        queueExit(events, it->second);
        it = touching.erase(it);
    }
    for (const ShapeTouch& touch : touches) {
        auto at = touching.find(touch.key);
        bool continuing = at != touching.end();
        // A stay nobody on either side hears is not queued at all; most pairs are of that kind.
        const auto stay = touch.trigger ? Behaviour::kTriggerStay : Behaviour::kCollisionStay;
        if (!continuing || !touch.a->deafTo(stay) || !touch.b->deafTo(stay))
            queuePair(events, continuing ? PhysicsEvent::Kind::kStay : PhysicsEvent::Kind::kEnter,
                      touch);
        if (!continuing)
            touching.emplace_hint(
                at, touch.key, TouchingPair{touch.a->collider, touch.b->collider, touch.trigger});
    }
}

// A callback that disables a collider comes back here through remove. The nested call returns at
// once, and the outer loop reaches the exits it queued because the size is read again each turn.
void PhysicsWorld::Impl::dispatch(Scene& scene) {
    if (dispatching) return;
    dispatching = true;
    // By index: callbacks may queue more (a collider switched off ends its contacts).
    for (size_t i = 0; i < events.size(); ++i) {
        // Copied, since a callback may grow the queue and move its elements.
        PhysicsEvent e = events[i];
        deliver(*this, scene, e);
    }
    events.clear();
    dispatching = false;
}

// The contacts end while the entry still exists, and callbacks run after it is gone. The collider
// then counts as unregistered, so its queued enters and stays are skipped while the exits still
// arrive.
void PhysicsWorld::remove(Collider& collider) {
    PhysicsEntry* entry = impl_->entryOf(&collider);
    if (!entry) return;
    impl_->endContacts(*entry, true);
    impl_->drop(*entry);
    impl_->dispatch(engine_.scene());
}

// Ends the contacts silently and cancels queued events naming this collider on either side, so no
// later delivery follows a pointer to it.
void PhysicsWorld::forget(Collider& collider) {
    PhysicsEntry* entry = impl_->entryOf(&collider);
    if (!entry) return;
    impl_->endContacts(*entry, false);
    // Cleared, not erased: a delivery in progress walks the queue by index.
    for (PhysicsEvent& e : impl_->events)
        if (e.self == &collider || e.other == &collider) e.self = nullptr;
    impl_->drop(*entry);
}

}  // namespace platform

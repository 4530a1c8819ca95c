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

struct ShapeTouch {
    PhysicsEntry* a = nullptr;
    PhysicsEntry* b = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> on_a;  // as seen by a
};

void queuePair(std::vector<PhysicsEvent>& events, PhysicsEvent::Kind kind, const ShapeTouch& t) {
    PhysicsEvent for_a{kind, t.trigger, t.a->collider, t.b->collider, {}, {}};
    PhysicsEvent for_b{kind, t.trigger, t.b->collider, t.a->collider, {}, {}};
    if (!t.trigger) {
        for_a.contacts = t.on_a;
        for_b.contacts = t.on_a;
        for (ContactPoint& p : for_b.contacts) p.normal = -p.normal;
        for_a.relative_velocity = t.b->step_velocity - t.a->step_velocity;
        for_b.relative_velocity = -for_a.relative_velocity;
    }
    events.push_back(std::move(for_a));
    events.push_back(std::move(for_b));
}

void queueExit(std::vector<PhysicsEvent>& events, const TouchingPair& pair) {
    events.push_back({PhysicsEvent::Kind::kExit, pair.trigger, pair.a, pair.b, {}, {}});
    events.push_back({PhysicsEvent::Kind::kExit, pair.trigger, pair.b, pair.a, {}, {}});
}

void deliver(const PhysicsWorld::Impl& impl, Scene& scene, const PhysicsEvent& e) {
    if (!e.self) return;
    GameObject& self = e.self->gameObject();
    if (self.destroyed() || !self.activeInHierarchy()) return;
    // A side that left after the pair was seen gets its exit, nothing else.
    if (e.kind != PhysicsEvent::Kind::kExit && (!impl.entryOf(e.self) || !impl.entryOf(e.other)))
        return;
    std::vector<Behaviour*> receivers;
    for (const auto& c : self.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.push_back(b);

    using Kind = PhysicsEvent::Kind;
    if (e.trigger) {
        Collider& other = *e.other;
        for (Behaviour* b : receivers) switch (e.kind) {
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
        return;
    }
    Collision collision{&e.other->gameObject(), e.other, e.contacts, e.relative_velocity};
    for (Behaviour* b : receivers) switch (e.kind) {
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

}  // namespace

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

void PhysicsWorld::Impl::drop(PhysicsEntry& entry) {
    world.removeRigidBody(entry.bt_body.get());
    entry.collider->world_ = nullptr;
    by_collider.erase(entry.collider);
    std::erase_if(entries,
                  [&](const std::unique_ptr<PhysicsEntry>& e) { return e.get() == &entry; });
}

void PhysicsWorld::Impl::collectContacts() {
    std::map<PairKey, ShapeTouch> now;
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        PhysicsEntry* e0 = platform::entryOf(m.getBody0());
        PhysicsEntry* e1 = platform::entryOf(m.getBody1());
        if (!e0 || !e1) continue;
        bool swapped = e1->id < e0->id;
        ShapeTouch* touch = nullptr;
        for (int p = 0; p < m.getNumContacts(); ++p) {
            const btManifoldPoint& point = m.getContactPoint(p);
            if (point.getDistance() > kContactOffset) continue;
            if (!touch) {
                touch = &now[swapped ? PairKey{e1->id, e0->id} : PairKey{e0->id, e1->id}];
                touch->a = swapped ? e1 : e0;
                touch->b = swapped ? e0 : e1;
                touch->trigger = e0->shape.trigger || e1->shape.trigger;
            }
            // Bullet's normal points from body 1 towards body 0.
            Vec3 normal = fromBt(point.m_normalWorldOnB);
            touch->on_a.push_back(
                {fromBt((point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f),
                 swapped ? -normal : normal, point.getDistance()});
        }
    }

    for (auto it = touching.begin(); it != touching.end();) {
        auto found = now.find(it->first);
        if (found != now.end() && found->second.trigger == it->second.trigger) {
            ++it;
            continue;
        }
        queueExit(events, it->second);
        it = touching.erase(it);
    }
    for (const auto& [key, touch] : now) {
        bool continuing = touching.contains(key);
        queuePair(events, continuing ? PhysicsEvent::Kind::kStay : PhysicsEvent::Kind::kEnter,
                  touch);
        if (!continuing) touching[key] = {touch.a->collider, touch.b->collider, touch.trigger};
    }
}

void PhysicsWorld::Impl::dispatch(Scene& scene) {
    if (dispatching) return;
    dispatching = true;
    // By index: callbacks may queue more (a collider switched off ends its contacts).
    for (size_t i = 0; i < events.size(); ++i) {
        PhysicsEvent e = std::move(events[i]);
        deliver(*this, scene, e);
    }
    events.clear();
    dispatching = false;
}

void PhysicsWorld::remove(Collider& collider) {
    PhysicsEntry* entry = impl_->entryOf(&collider);
    if (!entry) return;
    impl_->endContacts(*entry, true);
    impl_->drop(*entry);
    impl_->dispatch(engine_.scene());
}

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

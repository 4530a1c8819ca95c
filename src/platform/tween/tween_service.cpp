/*
 * Builds tweens from engine objects, owns those that run at top level and steps them on each
 * advance. A factory wraps the animated property in a getter and setter pair and hands the new
 * tween to add, which picks the list it waits in. Stepping and killing both open a pass, and while
 * one is open no list element is erased, so callbacks may create, kill or adopt tweens in the
 * middle of a loop. When the outermost pass closes, endPass drops what has finished and merges in
 * the newcomers.
 */
#include "platform/tween/tween_service.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/graphic.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/shake_tween.h"
#include "platform/tween/value_tweens.h"

namespace platform {
namespace {

// The accessors hold a reference to the transform, not a copy, so they may run only while it
// exists. The factories therefore name the transform's own game object as the tween's target.
Accessor<Vec3> positionOf(Transform& t) {
    return {[&t] { return t.position(); }, [&t](Vec3 v) { t.setPosition(v); }};
}
Accessor<Vec3> localPositionOf(Transform& t) {
    return {[&t] { return t.localPosition(); }, [&t](Vec3 v) { t.setLocalPosition(v); }};
}
// One coordinate of the local position; the other two stay as they are.
Accessor<float> localCoordinateOf(Transform& t, float Vec3::*axis) {
    return {[&t, axis] { return t.localPosition().*axis; },
            [&t, axis](float v) {
                // The whole position is read afresh on each write, so tweens of different axes can
                // overlap: from (1, 2, 3), a y tween writing 5 and then a z tween writing 9 leave
                // (1, 5, 9).
                Vec3 p = t.localPosition();
                p.*axis = v;
                t.setLocalPosition(p);
            }};
}
Accessor<Vec3> localScaleOf(Transform& t) {
    return {[&t] { return t.localScale(); }, [&t](Vec3 v) { t.setLocalScale(v); }};
}
Accessor<Quat> rotationOf(Transform& t) {
    return {[&t] { return t.rotation(); }, [&t](Quat q) { t.setRotation(q); }};
}
Accessor<Quat> localRotationOf(Transform& t) {
    return {[&t] { return t.localRotation(); }, [&t](Quat q) { t.setLocalRotation(q); }};
}

}  // namespace

// Scope guard around a loop over the lists. When a callback inside advance calls kill, passes_
// goes 1, 2, 1 and the inner guard sweeps nothing; the sweep comes when the outer guard brings it
// to 0. Being a destructor, it also runs when a callback throws.
struct TweenService::Pass {
    explicit Pass(TweenService& service) : service(service) { ++service.passes_; }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    ~Pass() {
        --service.passes_;
        service.endPass();
    }
    TweenService& service;
};

TweenService::~TweenService() = default;

Tween& TweenService::move(Transform& target, Vec3 world_position, float duration) {
    return add(std::make_unique<ValueTween<Vec3>>(&target.gameObject(), positionOf(target),
                                                  world_position, duration));
}

Tween& TweenService::localMove(Transform& target, Vec3 local_position, float duration) {
    return add(std::make_unique<ValueTween<Vec3>>(&target.gameObject(), localPositionOf(target),
                                                  local_position, duration));
}

Tween& TweenService::localMoveY(Transform& target, float local_y, float duration) {
    return add(std::make_unique<ValueTween<float>>(
        &target.gameObject(), localCoordinateOf(target, &Vec3::y), local_y, duration));
}

Tween& TweenService::localMoveZ(Transform& target, float local_z, float duration) {
    return add(std::make_unique<ValueTween<float>>(
        &target.gameObject(), localCoordinateOf(target, &Vec3::z), local_z, duration));
}

Tween& TweenService::rotate(Transform& target, Vec3 world_euler, float duration, RotateMode mode) {
    return add(std::make_unique<RotationTween>(&target.gameObject(), rotationOf(target),
                                               world_euler, mode, duration));
}

Tween& TweenService::localRotate(Transform& target, Vec3 local_euler, float duration,
                                 RotateMode mode) {
    return add(std::make_unique<RotationTween>(&target.gameObject(), localRotationOf(target),
                                               local_euler, mode, duration));
}

Tween& TweenService::scale(Transform& target, Vec3 local_scale, float duration) {
    return add(std::make_unique<ValueTween<Vec3>>(&target.gameObject(), localScaleOf(target),
                                                  local_scale, duration));
}

Tween& TweenService::shakePosition(Transform& target, float duration, Vec3 strength, int vibrato,
                                   float randomness, bool fade_out) {
    return add(std::make_unique<ShakeTween<Vec3>>(
        &target.gameObject(), localPositionOf(target),
        shakeOffsets(random_, duration, strength, vibrato, randomness, fade_out), duration));
}

Tween& TweenService::shakeRotation(Transform& target, float duration, Vec3 strength, int vibrato,
                                   float randomness, bool fade_out) {
    return add(std::make_unique<ShakeTween<Quat>>(
        &target.gameObject(), localRotationOf(target),
        shakeOffsets(random_, duration, strength, vibrato, randomness, fade_out), duration));
}

Tween& TweenService::shakeScale(Transform& target, float duration, Vec3 strength, int vibrato,
                                float randomness, bool fade_out) {
    return add(std::make_unique<ShakeTween<Vec3>>(
        &target.gameObject(), localScaleOf(target),
        shakeOffsets(random_, duration, strength, vibrato, randomness, fade_out), duration));
}

// The arc is added on top of the eased path and follows uneased time: with power 2 and 2 jumps, a
// quarter of the duration is the middle of the first arc, 2 units up. Counts below 1 give one arc.
Tween& TweenService::jump(Transform& target, Vec3 world_position, float power, int jumps,
                          float duration) {
    return add(std::make_unique<JumpTween>(&target.gameObject(), positionOf(target), world_position,
                                           power, jumps, duration));
}

Tween& TweenService::localJump(Transform& target, Vec3 local_position, float power, int jumps,
                               float duration) {
    return add(std::make_unique<JumpTween>(&target.gameObject(), localPositionOf(target),
                                           local_position, power, jumps, duration));
}

// Writes alpha alone, so colour changes made elsewhere during the fade are kept.
Tween& TweenService::fade(Graphic& target, float alpha, float duration) {
    Accessor<float> a{[&target] { return target.color.a; },
                      [&target](float v) { target.color.a = v; }};
    return add(
        std::make_unique<ValueTween<float>>(&target.gameObject(), std::move(a), alpha, duration));
}

Tween& TweenService::to(GameObject* target, std::function<float()> get,
                        std::function<void(float)> set, float end, float duration) {
    // Refused here because calling an empty std::function would throw later, in the middle of an
    // advance.
    if (!get || !set) throw std::invalid_argument("a value tween needs a getter and a setter");
    return add(std::make_unique<ValueTween<float>>(
        target, Accessor<float>{std::move(get), std::move(set)}, end, duration));
}

// A bare Tween of zero duration, whose apply does nothing, serves as the timer. Without a target
// nothing ties the callback to an object's life, so whatever it captures must last until it fires
// or is killed.
Tween& TweenService::delayedCall(float delay, std::function<void()> callback, GameObject* target) {
    return add(std::unique_ptr<Tween>(new Tween(target, 0)))
        .setDelay(delay)
        .onComplete(std::move(callback));
}

Sequence& TweenService::sequence(GameObject* target) {
    // The cast holds because add returns the very object passed in. Plain new is used since
    // make_unique cannot reach the private constructor.
    return static_cast<Sequence&>(add(std::unique_ptr<Tween>(new Sequence(*this, target))));
}

// Looks at top-level tweens only: one already placed in a sequence has left the lists, so it is
// the sequence's own target that counts.
int TweenService::kill(const GameObject& object, bool complete) {
    return killWhere([&object](const Tween& t) { return t.hasTarget(object); }, complete);
}

int TweenService::killAll(bool complete) {
    return killWhere([](const Tween&) { return true; }, complete);
}

bool TweenService::isTweening(const GameObject& object) const {
    return countLive([&object](const Tween& t) { return t.hasTarget(object); }) > 0;
}

size_t TweenService::activeCount() const {
    return countLive([](const Tween&) { return true; });
}

void TweenService::advance(float dt) {
    Pass pass(*this);
    // New tweens wait in added_ until the pass ends, so active_ keeps its size.
    for (size_t i = 0; i < active_.size(); ++i)
        if (Tween* t = active_[i].get()) t->advance(dt);
}

// The tween itself stays put on the heap while its pointer moves between lists, so the returned
// reference survives the merge in endPass.
Tween& TweenService::add(std::unique_ptr<Tween> tween) {
    Tween& ref = *tween;
    (passes_ > 0 ? added_ : active_).push_back(std::move(tween));
    return ref;
}

std::unique_ptr<Tween> TweenService::adopt(Tween& tween) {
    // Both lists are searched, since a tween created inside a callback is still in added_ when it
    // is appended to a sequence.
    for (auto* list : {&added_, &active_}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&tween](const auto& owned) { return owned.get() == &tween; });
        if (it == list->end()) continue;
        std::unique_ptr<Tween> owned = std::move(*it);
        // During a pass the emptied slot stays; the pass's end sweeps it away.
        if (passes_ == 0) list->erase(it);
        return owned;
    }
    // Also reached when the same tween is appended twice, as the first append took it out of the
    // lists.
    throw std::logic_error("only a free-running tween of this service can join a sequence");
}

int TweenService::killWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    Pass pass(*this);
    int count = 0;
    // Only the tweens there now: completions may start new ones, which stay untouched.
    const size_t existing[] = {active_.size(), added_.size()};
    for (int l = 0; l < 2; ++l) {
        auto& list = l == 0 ? active_ : added_;
        for (size_t i = 0; i < existing[l]; ++i) {
            // Fetched by index each time, because a completion callback may grow added_ and move
            // its storage. The slot is null if a sequence adopted the tween during this pass.
            Tween* t = list[i].get();
            if (!t || !t->live() || !match(*t)) continue;
            ++count;
            if (t->running_) {
                // Its own callback: let the pass in progress unwind first.
                if (complete)
                    t->finish_requested_ = true;
                else
                    t->killed_ = true;
                continue;
            }
            if (complete) t->finish();
            // Makes live() false, so the sweep at the end of the pass drops the tween.
            t->killed_ = true;
        }
    }
    return count;
}

// Includes added_, so a tween counts from the moment it is created, even during its delay. A
// sequence counts as one.
size_t TweenService::countLive(const std::function<bool(const Tween&)>& match) const {
    size_t count = 0;
    for (const auto* list : {&active_, &added_})
        for (const auto& t : *list)
            if (t && t->live() && match(*t)) ++count;
    return count;
}

void TweenService::endPass() {
    // An outer loop is still indexing the lists, so they must keep their slots.
    if (passes_ > 0) return;
    // Finished tweens die last: their callbacks' captures may reach back into the service.
    std::vector<std::unique_ptr<Tween>> finished;
    for (auto& t : active_)
        if (t && !t->live()) finished.push_back(std::move(t));
    // Removes the slots just moved from and those adopt emptied, keeping the order of the rest:
    // active A, B, C with B finished and D added becomes A, C, D.
    std::erase(active_, nullptr);
    for (auto& t : added_) {
        if (!t) continue;
        (t->live() ? active_ : finished).push_back(std::move(t));
    }
    added_.clear();
}

}  // namespace platform

/*
 * Stores only local values and derives world ones by recursing up the parent chain on each read;
 * world setters go back through the parent's inverse. Writes end in touch, whose marks come from
 * one shared counter, so marks of different transforms can be compared. Re-parenting changes both
 * sides of the link and reports to the owning object.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <atomic>

#include "platform/scene/game_object.h"

namespace platform {

namespace {
float safeInverse(float v) {
    // A scale of zero has no inverse; returning 0 collapses that axis instead of spreading
    // infinities.
    return v == 0.0f ? 0.0f : 1.0f / v;
}
// One count for every transform of every engine, whichever thread moves them.
std::atomic<std::uint64_t> g_changes{0};
}  // namespace

void Transform::touch() {
    // fetch_add returns the old count, so adding 1 makes the first mark 1, above the 0 of an
    // untouched transform.
    changed_ = g_changes.fetch_add(1, std::memory_order_relaxed) + 1;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(local_position_) : local_position_;
}

void Transform::setPosition(Vec3 world) {
    local_position_ = parent_ ? parent_->inverseTransformPoint(world) : world;
    touch();
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_;
}

void Transform::setRotation(Quat world) {
    // Normalizing keeps rounding errors from building up over repeated sets.
    local_rotation_ = parent_ ? (parent_->rotation().inverse() * world).normalized() : world;
    touch();
}

Vec3 Transform::lossyScale() const {
    return parent_ ? scale(parent_->lossyScale(), local_scale_) : local_scale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scales, rotates, then moves; inverseTransformPoint undoes this in reverse. At x = 10 with
    // scale 2 and no rotation, local x 1 becomes 12, and 12 maps back to 1.
    return position() + rotation() * scale(lossyScale(), local);
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 s = lossyScale();
    Vec3 unrotated = rotation().inverse() * (world - position());
    return {unrotated.x * safeInverse(s.x), unrotated.y * safeInverse(s.y),
            unrotated.z * safeInverse(s.z)};
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

Transform* Transform::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_.name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // A failed branch does not end the search: with two children named "a", "a/b" is still
        // found under the second.
        if (Transform* found = c->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // Starts at this, so a transform counts as its own child and setParent also refuses it as its
    // own parent.
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    touch();
    owner_.hierarchyChanged();
}

void Transform::setParent(Transform* parent, bool world_position_stays) {
    if (parent == parent_ || (parent && parent->isChildOf(*this))) return;
    // Read before detaching, while the old parent chain still gives the world values.
    bool was_active = owner_.activeInHierarchy();
    Vec3 world_pos = position();
    Quat world_rot = rotation();
    Vec3 world_scale = lossyScale();
    detachFromParent();
    if (parent) {
        parent_ = parent;
        touch();
        parent->children_.push_back(this);
        owner_.hierarchyChanged();
    }
    if (world_position_stays) {
        setPosition(world_pos);
        setRotation(world_rot);
        // A world scale of 2 under a parent of scale 4 becomes 0.5 locally; a parent axis of 0
        // gives 0.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        local_scale_ = {world_scale.x * safeInverse(ps.x), world_scale.y * safeInverse(ps.y),
                        world_scale.z * safeInverse(ps.z)};
        touch();
    }
    // Comes last, so the owner is told once links and pose are final.
    owner_.onHierarchyActiveChanged(was_active);
}

}  // namespace platform

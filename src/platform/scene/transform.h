#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace platform {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent, and the ordered
// list of its children. World values are computed from the parent chain on demand.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return local_position_; }
    void setLocalPosition(Vec3 p) {
        local_position_ = p;
        touch();
    }
    Quat localRotation() const { return local_rotation_; }
    void setLocalRotation(Quat q) {
        local_rotation_ = q;
        touch();
    }
    Vec3 localEulerAngles() const { return local_rotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
    Vec3 localScale() const { return local_scale_; }
    void setLocalScale(Vec3 s) {
        local_scale_ = s;
        touch();
    }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    // Product of the scales up the parent chain (exact without rotated, non-uniform parents).
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 right() const { return rotation() * Vec3::right(); }

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    // Re-parents this object at the end of the new parent's children. With
    // `world_position_stays` the world pose is kept and the local values recomputed;
    // otherwise the local values are kept.
    void setParent(Transform* parent, bool world_position_stays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Child `index` in order, or nullptr when there is no such child.
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    // A direct child by name, or a path of names joined by "/".
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;

    // A mark of the last time this object's world pose or scale may have changed (a set on it
    // or on a parent, or a new parent). Marks only grow, across all objects, so a later mark
    // than one kept means the pose must be read again.
    std::uint64_t lastChange() const {
        std::uint64_t last = changed_;
        for (const Transform* p = parent_; p; p = p->parent_) last = std::max(last, p->changed_);
        return last;
    }

  private:
    friend class GameObject;
    friend class Scene;
    void detachFromParent();
    void touch();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 local_position_;
    Quat local_rotation_;
    Vec3 local_scale_ = Vec3::one();
    std::uint64_t changed_ = 0;
};

}  // namespace platform

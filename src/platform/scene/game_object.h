#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "platform/scene/weak_ref.h"

namespace platform {

class Scene;

// A node of the scene: name, tag, layer, active flag, transform and components. Objects are
// owned by their Scene; destruction is deferred to the end of the frame.
class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    // The number tag searches sort objects by.
    static std::size_t tagHash(std::string_view tag) { return std::hash<std::string_view>{}(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return active_self_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Marked for destruction: it leaves the scene at the end of this frame.
    bool destroyed() const { return destroyed_; }
    WeakRef<GameObject> weak() { return {this, alive_}; }
    std::weak_ptr<const void> aliveToken() const { return alive_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

    // Depth-first over this object and its descendants (inactive ones only when asked).
    template <class T>
    T* getComponentInChildren(bool include_inactive = false) {
        if (!include_inactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().getComponentInChildren<T>(include_inactive)) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponentsInChildren(bool include_inactive = false) {
        std::vector<T*> out;
        collectInChildren<T>(out, include_inactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend class Behaviour;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool include_inactive) {
        if (!include_inactive && !activeInHierarchy()) return;
        for (T* t : getComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children())
            c->gameObject().collectInChildren<T>(out, include_inactive);
    }

    void attach(std::unique_ptr<Component> component);
    // Every cached activeInHierarchy answer in the scene is stale.
    void hierarchyChanged();
    // Runs enable/disable transitions below this object after its hierarchy activity may
    // have changed from `was_active`.
    void onHierarchyActiveChanged(bool was_active);
    void becameActive();
    void becameInactive();

    Scene& scene_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::size_t tag_hash_ = tagHash(tag_);
    std::uint64_t serial_ = 0;  // creation order in the scene
    int layer_ = 0;
    bool active_self_ = true;
    bool destroyed_ = false;
    mutable bool active_in_hierarchy_ = true;
    mutable std::uint64_t active_known_at_ = ~std::uint64_t{0};  // Scene::hierarchy_changes_
    std::shared_ptr<const void> alive_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return game_object_->getComponent<T>();
}

template <class T>
WeakRef<T> Component::weakAs(T* self) const {
    return {self, game_object_->aliveToken()};
}

}  // namespace platform

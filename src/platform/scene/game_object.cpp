/*
 * Keeps an object's tag and active state, and passes changes of activity down the tree to its
 * behaviours. setActive() compares the activity in the hierarchy before and after the switch, and
 * only a real change walks the components and children. Cached activity answers are checked
 * against one counter in the scene, so raising it outdates them all at once.
 */
#include "platform/scene/game_object.h"

#include "platform/loop/engine.h"
#include "platform/scene/scene.h"

namespace platform {

void GameObject::setTag(std::string tag) {
    const std::size_t old_hash = tag_hash_;
    tag_ = std::move(tag);
    tag_hash_ = tagHash(tag_);
    // The old hash goes along because the object no longer holds it.
    if (tag_hash_ != old_hash) scene_.retag(*this, old_hash);
}

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), transform_(*this), name_(std::move(name)), alive_(std::make_shared<int>(0)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // Asked for every behaviour in every pass: the answer holds until an object anywhere in
    // the scene is switched or moved to another parent.
    if (active_known_at_ == scene_.hierarchy_changes_) return active_in_hierarchy_;
    // Active only if this object and all its ancestors are switched on; the walk stops at the
    // first that is off.
    bool active = true;
    for (const Transform* t = &transform_; t && active; t = t->parent())
        active = t->gameObject().active_self_;
    active_known_at_ = scene_.hierarchy_changes_;
    active_in_hierarchy_ = active;
    return active;
}

void GameObject::hierarchyChanged() {
    ++scene_.hierarchy_changes_;
}

void GameObject::setActive(bool active) {
    if (active_self_ == active) return;
    // Read before the flag changes. Under an inactive parent the answer is false both before and
    // after, so no callbacks run.
    bool was_active = activeInHierarchy();
    active_self_ = active;
    hierarchyChanged();
    onHierarchyActiveChanged(was_active);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.game_object_ = this;
    components_.push_back(std::move(component));
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        scene_.registerBehaviour(b);
        // Comes last, so that code run by waking finds the component already attached and
        // registered.
        if (activeInHierarchy() && !destroyed_) scene_.wake(*b);
    }
}

void GameObject::onHierarchyActiveChanged(bool was_active) {
    if (destroyed_) return;
    bool now = activeInHierarchy();
    if (now == was_active) return;
    if (now)
        becameActive();
    else
        becameInactive();
}

void GameObject::becameActive() {
    // By index: a woken behaviour may add components or children.
    for (size_t i = 0; i < components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(components_[i].get())) {
            // Checked again each time, since a woken behaviour may have switched this object off,
            // and the rest must then stay asleep.
            if (!activeInHierarchy()) return;
            scene_.wake(*b);
        }
    for (size_t i = 0; i < transform_.children().size(); ++i) {
        GameObject& child = transform_.children()[i]->gameObject();
        if (child.active_self_ && !child.destroyed_) child.becameActive();
    }
}

void GameObject::becameInactive() {
    for (size_t i = 0; i < components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(components_[i].get())) {
            scene_.engine().routines().stopOwnedBy(b);
            if (b->enable_called_) {
                // Cleared first, so a nested deactivation cannot call onDisable twice for one
                // onEnable.
                b->enable_called_ = false;
                scene_.call(*b, "onDisable", [b] { b->onDisable(); });
            }
        }
    for (size_t i = 0; i < transform_.children().size(); ++i) {
        GameObject& child = transform_.children()[i]->gameObject();
        // A child switched off itself was already inactive, so its whole branch is skipped.
        if (child.active_self_ && !child.destroyed_) child.becameInactive();
    }
}

}  // namespace platform

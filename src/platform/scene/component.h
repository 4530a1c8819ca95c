#pragma once

#include <memory>
#include <vector>

#include "platform/scene/weak_ref.h"

namespace platform {

class Engine;
class GameObject;
class Scene;
class Transform;
class Collider;
class Routine;
struct Collision;

// Anything attached to a scene object: data components (colliders, renderers, cameras) and,
// through Behaviour, the game's own code.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *game_object_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

    // A reference that turns null when this component's object is destroyed.
    template <class T>
    WeakRef<T> weakAs(T* self) const;

  protected:
    // Data components react to their own switch (a collider leaves the physics world).
    virtual void onEnabledChanged() {}

    GameObject* game_object_ = nullptr;

  private:
    friend class GameObject;
    friend class Scene;
    bool enabled_ = true;
};

// A component with the engine lifecycle: awake, enable/disable, start, the per-frame and
// per-physics-step calls, contact callbacks and waiting routines.
class Behaviour : public Component {
  public:
    ~Behaviour() override;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    // Runs the routine at once up to its first wait; it then belongs to this behaviour's
    // object and stops when the object is deactivated or destroyed. Starting a routine on an
    // inactive object logs an error and does nothing.
    void startRoutine(Routine routine);
    void stopAllRoutines();

  private:
    friend class GameObject;
    friend class Scene;
    void onEnabledChanged() override;

    bool awoken_ = false;
    bool started_ = false;
    bool enable_called_ = false;  // onEnable seen without a matching onDisable
};

}  // namespace platform

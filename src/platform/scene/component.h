#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/weak_ref.h"

namespace platform {

class Engine;
class GameObject;
class Scene;
class Transform;
class Behaviour;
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
    // This component as a Behaviour, or null: cheaper than a dynamic_cast on every contact.
    Behaviour* asBehaviour() const { return as_behaviour_; }

    // A reference that turns null when this component's object is destroyed.
    template <class T>
    WeakRef<T> weakAs(T* self) const;

  protected:
    // Data components react to their own switch (a collider leaves the physics world).
    virtual void onEnabledChanged() {}

    GameObject* game_object_ = nullptr;
    Behaviour* as_behaviour_ = nullptr;

  private:
    friend class GameObject;
    friend class Scene;
    bool enabled_ = true;
};

// A component with the engine lifecycle: awake, enable/disable, start, the per-frame and
// per-physics-step calls, contact callbacks and waiting routines.
//
// Most behaviours override a few of the per-frame calls and contact callbacks. The base
// versions of those do nothing but note that they were not overridden, so that the frame
// passes and the physics stop calling them; an override must not call them.
class Behaviour : public Component {
  public:
    Behaviour() { as_behaviour_ = this; }
    ~Behaviour() override;

    enum Hook : std::uint16_t {
        kFixedUpdate = 1 << 0,
        kUpdate = 1 << 1,
        kLateUpdate = 1 << 2,
        kCollisionEnter = 1 << 3,
        kCollisionStay = 1 << 4,
        kCollisionExit = 1 << 5,
        kTriggerEnter = 1 << 6,
        kTriggerStay = 1 << 7,
        kTriggerExit = 1 << 8,
    };
    // False once the base version of `hook` has run: this behaviour does not override it.
    bool hears(Hook hook) const { return (unheard_ & hook) == 0; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() { unheard_ |= kFixedUpdate; }
    virtual void update() { unheard_ |= kUpdate; }
    virtual void lateUpdate() { unheard_ |= kLateUpdate; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onCollisionEnter(const Collision&) { unheard_ |= kCollisionEnter; }
    virtual void onCollisionStay(const Collision&) { unheard_ |= kCollisionStay; }
    virtual void onCollisionExit(const Collision&) { unheard_ |= kCollisionExit; }
    virtual void onTriggerEnter(Collider&) { unheard_ |= kTriggerEnter; }
    virtual void onTriggerStay(Collider&) { unheard_ |= kTriggerStay; }
    virtual void onTriggerExit(Collider&) { unheard_ |= kTriggerExit; }

    // Runs the routine at once up to its first wait; it then belongs to this behaviour's
    // object and stops when the object is deactivated or destroyed. Starting a routine on an
    // inactive object logs an error and does nothing.
    void startRoutine(Routine routine);
    void stopAllRoutines();

  private:
    friend class GameObject;
    friend class Scene;
    void onEnabledChanged() override;

    std::uint16_t unheard_ = 0;  // Hook bits
    bool awoken_ = false;
    bool started_ = false;
    bool enable_called_ = false;  // onEnable seen without a matching onDisable
};

}  // namespace platform

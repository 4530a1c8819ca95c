#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"

namespace platform {

class Engine;
class Behaviour;

// Owns every scene object, keeps the behaviours in creation order for the frame loop and
// completes destruction at the end of a frame.
class Scene {
  public:
    explicit Scene(Engine& engine);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Engine& engine() const { return engine_; }

    // A new empty object, at the origin of `parent` (or of the world).
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // A copy of the template at world position and rotation, under `parent` if given, the
    // world pose kept. Awake and OnEnable run once the whole tree is built.
    GameObject& instantiate(const Template& tpl, Vec3 position = {}, Quat rotation = {},
                            Transform* parent = nullptr);
    // Builds several objects as one unit: components added inside `build` are woken only
    // when it returns, so they can reference each other from awake().
    template <class F>
    void construct(F&& build) {
        ++constructing_;
        build();
        --constructing_;
        if (constructing_ == 0) wakePending();
    }

    // Marks the object and its descendants; they leave the scene at the end of the frame.
    void destroy(GameObject& object);

    // Lookups over active objects, like a player would see the scene.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const {
        for (const auto& o : objects_)
            if (!o->destroyed() && o->activeInHierarchy())
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }

    std::vector<GameObject*> roots() const;
    size_t objectCount() const { return objects_.size(); }

    // Frame loop entry points, called by the Engine in frame order.
    void runStarts();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();
    void removeDestroyed();

    // Runs one lifecycle call of a behaviour; an exception it throws is logged with the
    // object's name and the frame goes on.
    void call(Behaviour& behaviour, const char* what, const std::function<void()>& fn);

  private:
    friend class GameObject;
    friend class Behaviour;

    bool constructing() const { return constructing_ > 0; }
    // An object found by a tag search: `hash` is the tag's.
    static bool tagged(const GameObject& o, std::size_t hash, std::string_view tag);
    // Moves a retagged object from the list of its old tag's hash to its new one's.
    void retag(GameObject& object, std::size_t old_hash);
    void registerBehaviour(Behaviour* b) {
        for (auto* pass : {&fixed_updating_, &updating_, &late_updating_}) pass->push_back(b);
        unstarted_.push_back(b);
        starts_due_ = true;
    }
    // Awake (once) and OnEnable for a behaviour whose object has become active; deferred
    // while a construction is under way.
    void wake(Behaviour& behaviour);
    void wakePending();
    // Runs `call` on every started, active and enabled behaviour of `pass` that overrides
    // `hook`.
    template <class F>
    void forEachLive(std::vector<Behaviour*>& pass, Behaviour::Hook hook, F&& call);

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::uint64_t next_serial_ = 0;
    // Objects by the hash of their tag, in creation order, except those left untagged (most):
    // a tag search walks the few that may carry it.
    std::unordered_map<std::size_t, std::vector<GameObject*>> tagged_;
    // For each per-frame pass, in creation order, the behaviours that may override its hook;
    // one found not to leaves that pass's list.
    std::vector<Behaviour*> fixed_updating_;
    std::vector<Behaviour*> updating_;
    std::vector<Behaviour*> late_updating_;
    std::vector<Behaviour*> unstarted_;  // in creation order
    // Whether a behaviour may have become ready to start (made, woken or enabled) since the
    // last start pass; with hierarchy_changes_ as that pass found it, the pass can be skipped:
    // most unstarted behaviours sit on objects that are never shown.
    bool starts_due_ = true;
    std::uint64_t starts_seen_at_ = ~std::uint64_t{0};
    std::vector<GameObject*> pending_wake_;
    int constructing_ = 0;
    bool has_destroyed_ = false;
    // Counts switches and parent changes of objects, for GameObject::activeInHierarchy.
    std::uint64_t hierarchy_changes_ = 0;
};

}  // namespace platform

/*
 * Carries scene objects from creation to removal. A new behaviour passes through wake and then
 * runStarts before the three update passes will call it. Destruction has two halves: destroy only
 * sets marks and stops routines, while removeDestroyed runs the last callbacks, purges the pass
 * and tag lists and frees the memory. Callbacks may create objects at almost any point, so lists
 * that can grow are walked by index and flags are set before the call they guard.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <exception>

#include "platform/log/log.h"
#include "platform/loop/engine.h"

namespace platform {

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() {
    // Children before parents, so no object outlives the transform it points to.
    while (!objects_.empty()) objects_.pop_back();
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    // Serials rise in the order of objects_, which lets retag restore creation order by comparing
    // them.
    objects_.back()->serial_ = next_serial_++;
    GameObject& object = *objects_.back();
    if (parent) object.transform().setParent(parent, false);
    return object;
}

GameObject& Scene::instantiate(const Template& tpl, Vec3 position, Quat rotation,
                               Transform* parent) {
    GameObject* root = nullptr;
    // Behaviours added by tpl.build are only queued, so their awake already sees the final pose
    // and parent. Inside an outer construct they wait for the outermost one to end.
    construct([&] {
        root = &createObject(tpl.name);
        if (tpl.build) tpl.build(*root);
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
        // Parenting comes after the pose because true keeps world values, scale included: a root
        // of scale 1 under a parent of scale 2 ends with local scale 0.5.
        if (parent) root->transform().setParent(parent, true);
    });
    return *root;
}

void Scene::call(Behaviour& behaviour, const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::error(std::string(what) + " of \"" + behaviour.gameObject().name() +
                   "\" failed: " + e.what());
    } catch (...) {
        log::error(std::string(what) + " of \"" + behaviour.gameObject().name() + "\" failed");
    }
}

void Scene::wake(Behaviour& b) {
    if (constructing()) {
        // The object is queued, not the behaviour, so one with three behaviours can appear three
        // times. The awoken_ and enable_called_ flags make the repeated visits harmless.
        pending_wake_.push_back(&b.gameObject());
        return;
    }
    GameObject& object = b.gameObject();
    starts_due_ = true;
    if (!b.awoken_) {
        // Set before the call, so an awake that throws or leads back here is not run again.
        b.awoken_ = true;
        call(b, "awake", [&b] { b.awake(); });
    }
    // Tested after awake, which may itself have disabled the behaviour or destroyed or deactivated
    // its object. enable_called_ later decides whether onDisable is due.
    if (b.enabled() && !b.enable_called_ && !object.destroyed() && object.activeInHierarchy()) {
        b.enable_called_ = true;
        call(b, "onEnable", [&b] { b.onEnable(); });
    }
}

void Scene::wakePending() {
    // By index: waking may create more objects.
    for (size_t i = 0; i < pending_wake_.size(); ++i) {
        GameObject* object = pending_wake_[i];
        // An inactive object leaves the queue unwoken and needs a new wake call once it becomes
        // active.
        if (object->destroyed() || !object->activeInHierarchy()) continue;
        for (size_t c = 0; c < object->components_.size(); ++c)
            if (auto* b = dynamic_cast<Behaviour*>(object->components_[c].get())) wake(*b);
    }
    // An awake that calls construct re-enters this method. The inner run walks the whole list and
    // clears it, so the outer loop then sees size 0 and stops.
    pending_wake_.clear();
}

void Scene::destroy(GameObject& object) {
    // Stops repeated work: an object already marked has had its descendants marked by the same
    // call.
    if (object.destroyed_) return;
    object.destroyed_ = true;
    has_destroyed_ = true;
    // Routines stop at once, although the object itself stays in memory until removeDestroyed.
    for (auto& c : object.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) engine_.routines().stopOwnedBy(b);
    for (Transform* child : object.transform().children()) destroy(child->gameObject());
}

GameObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroyed() && o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

bool Scene::tagged(const GameObject& o, std::size_t hash, std::string_view tag) {
    // The cheap hash comparison rejects most objects first; the text is still compared because two
    // tags can share a hash.
    return o.tag_hash_ == hash && !o.destroyed() && o.tag() == tag && o.activeInHierarchy();
}

namespace {

// Objects with this hash are kept out of tagged_, so both tag searches must scan objects_ when
// asked for it.
const std::size_t kUntagged = GameObject::tagHash("Untagged");

}  // namespace

// Expects object.tag_hash_ to hold the new hash already; the old one comes in as the argument.
void Scene::retag(GameObject& object, std::size_t old_hash) {
    if (old_hash != kUntagged) {
        auto& was = tagged_[old_hash];
        if (auto at = std::find(was.begin(), was.end(), &object); at != was.end()) was.erase(at);
    }
    if (object.tag_hash_ == kUntagged) return;
    auto& list = tagged_[object.tag_hash_];
    // Inserts by serial, not at the end: serial 7 joining 2, 5, 9 lands between 5 and 9. Searches
    // therefore return the same order as a scan of objects_.
    list.insert(std::upper_bound(list.begin(), list.end(), &object,
                                 [](const GameObject* a, const GameObject* b) {
                                     return a->serial_ < b->serial_;
                                 }),
                &object);
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    const std::size_t hash = GameObject::tagHash(tag);
    if (hash == kUntagged) {
        for (const auto& o : objects_)
            if (tagged(*o, hash, tag)) return o.get();
        return nullptr;
    }
    auto it = tagged_.find(hash);
    if (it == tagged_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (tagged(*o, hash, tag)) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::findObjectsWithTag(std::string_view tag) const {
    const std::size_t hash = GameObject::tagHash(tag);
    std::vector<GameObject*> out;
    if (hash == kUntagged) {
        for (const auto& o : objects_)
            if (tagged(*o, hash, tag)) out.push_back(o.get());
        return out;
    }
    if (auto it = tagged_.find(hash); it != tagged_.end())
        for (GameObject* o : it->second)
            if (tagged(*o, hash, tag)) out.push_back(o);
    return out;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->transform().parent() && !o->destroyed()) out.push_back(o.get());
    return out;
}

template <class F>
void Scene::forEachLive(std::vector<Behaviour*>& pass, Behaviour::Hook hook, F&& fn) {
    // Behaviours created during this pass wait for the next one; by index, as they join the
    // list while it runs.
    const size_t count = pass.size();
    // Remembers that some entry does not hear the hook. Erasing waits until the loop ends, since
    // removing entries midway would shift the indices.
    bool deaf = false;
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = pass[i];
        if (!b->hears(hook)) {
            deaf = true;
            continue;
        }
        // Behaviours that are merely disabled or not yet started stay in the list for a later
        // pass.
        if (!b->started_ || !b->isActiveAndEnabled()) continue;
        fn(*b);
        // Asked again because the call itself may have changed the answer.
        deaf = deaf || !b->hears(hook);
    }
    if (deaf) std::erase_if(pass, [hook](const Behaviour* b) { return !b->hears(hook); });
}

void Scene::runStarts() {
    if (!starts_due_ && starts_seen_at_ == hierarchy_changes_) return;
    // Anything a start below changes shows at the next pass.
    starts_due_ = false;
    starts_seen_at_ = hierarchy_changes_;
    // Starts may create behaviours that also start this frame, so the size is re-read.
    bool any = false;
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Behaviour* b = unstarted_[i];
        // Entries that are not ready stay queued. Null ones are skipped and go with the next
        // erase.
        if (!b || b->started_ || !b->awoken_ || !b->isActiveAndEnabled()) continue;
        // Set first, so a start that throws is not retried and the behaviour still gets its
        // updates.
        b->started_ = true;
        any = true;
        call(*b, "start", [b] { b->start(); });
    }
    if (any) std::erase_if(unstarted_, [](const Behaviour* b) { return !b || b->started_; });
}

void Scene::runFixedUpdate() {
    forEachLive(fixed_updating_, Behaviour::kFixedUpdate,
                [this](Behaviour& b) { call(b, "fixedUpdate", [&b] { b.fixedUpdate(); }); });
}

void Scene::runUpdate() {
    forEachLive(updating_, Behaviour::kUpdate,
                [this](Behaviour& b) { call(b, "update", [&b] { b.update(); }); });
}

void Scene::runLateUpdate() {
    forEachLive(late_updating_, Behaviour::kLateUpdate,
                [this](Behaviour& b) { call(b, "lateUpdate", [&b] { b.lateUpdate(); }); });
}

void Scene::removeDestroyed() {
    if (!has_destroyed_) return;
    has_destroyed_ = false;
    // Callbacks first, while every object still exists; they may destroy more objects.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        if (!o.destroyed_) continue;
        for (size_t c = 0; c < o.components_.size(); ++c) {
            auto* b = dynamic_cast<Behaviour*>(o.components_[c].get());
            if (!b) continue;
            // Callbacks are paired: onDisable needs an earlier onEnable, and onDestroy an earlier
            // awake, so a behaviour that was never woken hears neither.
            if (b->enable_called_) {
                b->enable_called_ = false;
                call(*b, "onDisable", [b] { b->onDisable(); });
            }
            if (b->awoken_) call(*b, "onDestroy", [b] { b->onDestroy(); });
        }
    }
    for (auto& o : objects_) {
        if (!o->destroyed_) continue;
        Transform* parent = o->transform().parent();
        // Only the top of a doomed subtree has to leave a living parent's child list; links
        // between doomed objects are dropped below.
        if (parent && !parent->gameObject().destroyed_) o->transform().detachFromParent();
    }
    // Must run before anything is freed, as it reads the owner through each pointer.
    auto leaving = [](const Behaviour* b) { return !b || b->gameObject().destroyed_; };
    for (auto* list : {&fixed_updating_, &updating_, &late_updating_, &unstarted_})
        std::erase_if(*list, leaving);
    for (auto& [hash, list] : tagged_)
        std::erase_if(list, [](const GameObject* o) { return o->destroyed_; });
    // Children are released before their parents' transforms go away: erase in two passes.
    std::vector<std::unique_ptr<GameObject>> doomed;
    // Ownership moves to doomed first, so objects_ is already consistent when the destructors run.
    std::erase_if(objects_, [&](std::unique_ptr<GameObject>& o) {
        if (!o->destroyed_) return false;
        doomed.push_back(std::move(o));
        return true;
    });
    for (auto& o : doomed) o->transform().children_.clear();
    // Makes the next runStarts look again, because its stored count no longer matches.
    ++hierarchy_changes_;
    doomed.clear();
}

}  // namespace platform

/*
 * Links a component to its object, scene and engine, and turns changes of its enabled switch into
 * lifecycle calls. A behaviour's callbacks depend on both its own switch and its object's
 * activity, so this works alongside GameObject's becameActive() and becameInactive(), sharing
 * `enable_called_` with them.
 */
#include "platform/scene/component.h"

#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

// Not for use in a component's constructor: attach() sets `game_object_` only after construction.
Transform& Component::transform() const {
    return game_object_->transform();
}
Scene& Component::scene() const {
    return game_object_->scene();
}
Engine& Component::engine() const {
    return game_object_->scene().engine();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    onEnabledChanged();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && game_object_ && !game_object_->destroyed() &&
           game_object_->activeInHierarchy();
}

Behaviour::~Behaviour() {
    if (game_object_) engine().routines().stopOwnedBy(this);
}

void Behaviour::onEnabledChanged() {
    if (game_object_) game_object_->scene().starts_due_ = true;
    if (!game_object_ || game_object_->destroyed() || !game_object_->activeInHierarchy()) return;
    if (enabled()) {
        game_object_->scene().wake(*this);
    } else if (enable_called_) {
        // Cleared before the call, so an onDisable that deactivates its own object does not run a
        // second time.
        enable_called_ = false;
        game_object_->scene().call(*this, "onDisable", [this] { onDisable(); });
    }
}

void Behaviour::startRoutine(Routine routine) {
    // Only the object's state counts here; a disabled behaviour on an active object can still
    // start routines.
    if (!game_object_ || game_object_->destroyed() || !game_object_->activeInHierarchy()) {
        log::error("a routine cannot start on the inactive object \"" +
                   (game_object_ ? game_object_->name() : std::string("?")) + "\"");
        return;
    }
    engine().routines().start(std::move(routine), this);
}

void Behaviour::stopAllRoutines() {
    engine().routines().stopOwnedBy(this);
}

}  // namespace platform

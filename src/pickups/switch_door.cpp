/*
 * Builds a floor switch with its doors from level text, and opens or closes those doors as cars
 * and attempts come and go. startPositionSwitch creates the doors and keeps weak references in
 * child_door; onCollisionEnter and resetSwitch then walk that list. Pressing disables the switch's
 * own collider, which is what limits it to one press until resetSwitch enables it again.
 */
#include "pickups/switch_door.h"

#include "core/board_grid.h"
#include "core/board_placement.h"
#include "core/car_tags.h"
#include "core/content_error.h"
#include "core/content_limits.h"
#include "core/text.h"
#include "pickups/pickup_collection.h"
#include "platform/loop/engine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {

constexpr float kLoweredY = -0.56f;
constexpr float kLowerSeconds = 0.5f;

}  // namespace

void switch_door::awake() {
    // Has to run before startPositionSwitch, which reads this parent when it creates doors.
    Ob_enemy = scene().find("Enemy");
}

// Doors are appended to child_door and earlier ones are kept, so call this once per switch. A bad
// entry is reported and skipped while the rest still become doors.
void switch_door::startPositionSwitch(float x, float z, const std::string& list_str_door) {
    placeOnBoard(gameObject(), {x, z}, 0);
    if (list_str_door.empty()) return;
    const std::string& record = boardRecord();
    std::vector<std::string> doors = split(list_str_door, '/');
    capEntries(doors, content_limits::kDoorsPerSwitch, record, "mapdoor");
    for (const std::string& entry : doors) {
        auto pieces = split(entry, '.');
        // "1.57" gives kind 1 and cell code "57"; a lone "3" has one piece, so it is reported
        // before pieces[1] is ever read.
        auto kind = pieces.size() == 2 ? parseInt(pieces[0]) : std::nullopt;
        if (!kind) {
            reportContentError(record, "mapdoor", entry, "expected <door kind>.<cell>");
            continue;
        }
        // The kind indexes list_door directly: with three templates only 0 to 2 pass, and an empty
        // slot is refused too.
        if (*kind < 0 || *kind >= static_cast<int>(list_door.size()) ||
            !list_door[static_cast<size_t>(*kind)]) {
            reportContentError(record, "mapdoor", entry, "no door template of this kind");
            continue;
        }
        auto at = decodeMapCellCode(pieces[1]);
        if (!at) {
            reportContentError(record, "mapdoor", entry, "not a cell of the board grid");
            continue;
        }
        GameObject& door = scene().instantiate(list_door[static_cast<size_t>(*kind)],
                                               {at->x, 0, at->z}, Quat::identity());
        if (Ob_enemy) door.transform().setParent(&Ob_enemy->transform(), false);
        child_door.push_back(door.weak());
    }
}

void switch_door::onCollisionEnter(const platform::Collision& collision) {
    if (!collision.gameObject || !isCarTag(collision.gameObject->tag())) return;
    // Pressed once per attempt.
    if (auto* box = getComponent<platform::BoxCollider>()) box->setEnabled(false);
    showLook(1);
    for (const WeakRef<GameObject>& door : child_door) {
        if (!door) continue;
        // Blocking ends at once, so a car can pass during the half second the door takes to sink.
        setDoorBlocking(*door.get(), false);
        engine().tweens().localMoveY(door->transform(), kLoweredY, kLowerSeconds);
    }
}

void switch_door::resetSwitch() {
    if (auto* box = getComponent<platform::BoxCollider>()) box->setEnabled(true);
    showLook(0);
    for (const WeakRef<GameObject>& door : child_door) {
        if (!door) continue;
        // A door still sinking from the last attempt must not carry on after the reset.
        engine().tweens().kill(*door.get());
        // Only the height is restored; x and z keep the cell chosen at creation. The kill above
        // must come first, or the sinking tween would overwrite this.
        Vec3 p = door->transform().localPosition();
        door->transform().setLocalPosition({p.x, 0, p.z});
        setDoorBlocking(*door.get(), true);
    }
}

void switch_door::showLook(size_t index) {
    Transform* look = transform().child(0);
    // With no child or too few materials the look stays as it is, and the switch still works.
    if (!look || index >= list_material.size()) return;
    if (auto* r = look->gameObject().getComponent<platform::Renderer>())
        r->material = list_material[index];
}

void switch_door::setDoorBlocking(GameObject& door, bool blocking) {
    // A door may carry several box colliders, and one left enabled would still block.
    for (auto* box : door.getComponents<platform::BoxCollider>()) box->setEnabled(blocking);
}

}  // namespace game

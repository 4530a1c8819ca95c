// What a car does when its body touches something: crash tags fail it, item tags show
// the item above it.
#include <array>
#include <string_view>

#include "core/car_tags.h"
#include "core/level_number.h"
#include "drive/drive_values.h"
#include "drive/move_to_line.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/loop/routine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"
#include "screens/sound_manager.h"

namespace game {

namespace {

// The whole tag must match: "car_1" is a crash tag, "car_10" is not.
bool isCrashTag(std::string_view tag) {
    static constexpr std::array<std::string_view, 7> kCrash = {"car_0", "car_1", "car_2", "car_3",
                                                               "enemy", "wall",  "boss"};
    for (std::string_view crash : kCrash)
        if (tag == crash) return true;
    return false;
}

}  // namespace

void moveToLine::onCollisionEnter(const platform::Collision& collision) {
    // A car that has crashed ignores later contacts, so another body touching it cannot add a
    // second crash to the fail count.
    if (is_have_collider || !collision.gameObject) return;
    // Copied: the crash reaches other components, which may retag or destroy the object.
    const std::string tag = collision.gameObject->tag();
    if (isCrashTag(tag)) crash(collision);
    // This runs after a crash too, but no crash tag contains an item word, so it shows nothing for
    // them.
    showItemIcon(tag);
}

void moveToLine::crash(const platform::Collision& collision) {
    GameController* gc = GameController::Instants;
    if (gc) gc->onVibration();
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundCollider();
    if (rigidbody) {
        // The body is locked before gravity is switched on, so the wreck stays where it was hit
        // instead of dropping.
        rigidbody->constraints = platform::RigidbodyConstraints::fullyLocked();
        rigidbody->use_gravity = true;
    }
    is_start_moving = false;
    // Tweens already running on the car end before the shake is added; in the reverse order this
    // call could end the shake as well.
    engine().tweens().kill(gameObject());
    is_have_collider = true;
    engine().tweens().shakePosition(transform(), drive_values::kCrashShakeSeconds,
                                    drive_values::kCrashShake, drive_values::kCrashShakeVibrato);
    // The effect needs a place and a direction, so a collision without contacts skips it and the
    // rest of the crash goes on. The turn takes the up axis onto the contact normal.
    if (gc && !collision.contacts.empty()) {
        const platform::ContactPoint& contact = collision.contacts.front();
        Quat turn = Quat::fromToRotation(Vec3::up(), contact.normal);
        gc->Add_Effect_Collider(contact.point.x, contact.point.y, contact.point.z, turn.x, turn.y,
                                turn.z, turn.w);
    }
    if (!listModelUse.empty()) playFigure("cry");
    if (Control_level* level = Control_level::Instance) level->count_num_fail += 1;
    failAttempt(LoseReason::Crash);
}

// Shared by crash and by checkEndGame when an item is missing. The reason is noted before the lose
// screen is asked for, so it is already set when that screen comes up. Without a Control_level the
// attempt is still lost but no event is logged.
void moveToLine::failAttempt(LoseReason reason) {
    GameController* gc = GameController::Instants;
    if (!gc) return;
    gc->noteLoseReason(reason);
    gc->ShowUILose();
    if (Control_level* level = Control_level::Instance)
        gc->LogAnalyticsEventLevel("fail_level_" + level->log_mode +
                                   shownLevelText(level->cur_level));
}

// The position of a word in kItemWords is the item type, and icons are stored in groups of three
// babies per type. A "bim" tag for baby 2 gives 2 + 3 * 1 = 5. The order must match the icon sum
// in handOverItems.
void moveToLine::showItemIcon(const std::string& tag) {
    static constexpr std::array<std::string_view, 3> kItemWords = {"milk", "bim", "cat"};
    for (size_t type = 0; type < kItemWords.size(); ++type) {
        if (tag.find(kItemWords[type]) == std::string::npos) continue;
        auto baby = indexFromTag(tag);
        int icon = baby ? *baby + 3 * static_cast<int>(type) : -1;
        if (icon < 0 || icon >= static_cast<int>(list_item_give.size()) ||
            !list_item_give[static_cast<size_t>(icon)]) {
            platform::log::error("no item icon for the tag \"" + tag + "\" on " +
                                 gameObject().name());
            continue;
        }
        list_item_give[static_cast<size_t>(icon)]->setActive(true);
    }
}

}  // namespace game

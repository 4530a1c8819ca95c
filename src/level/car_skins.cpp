/*
 * Dresses the board to match the outfit and house saved in the store. ChangeSkinCar makes sure
 * there are cars and then starts runAnimation, which waits, reads both choices through
 * storedChoice, and applies them to the finish characters and the start-point pictures.
 * ResetItemNow runs the same routine with a zero delay after a choice changes. The car, finish and
 * restart lists are parallel, so one index means one car slot in all of them.
 */
#include <string>

#include "core/item_codes.h"
#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/loop/routine.h"
#include "platform/math/quat.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_store.h"
#include "screens/change_skin_parent.h"

namespace game {

namespace {

// The stored choice of a kind, or the first item when the store names one the collection
// does not have (the store is left as it is: a later choice mends it).
int storedChoice(platform::KeyValueStore& store, std::string_view key, ItemKind kind) {
    // A key that was never saved reads as 0, the first item, and so gives no warning.
    int id = store.getInt(key, 0);
    if (id >= 0 && id < itemCount(kind)) return id;
    platform::log::warning(std::string(key) + ": no item " + std::to_string(id) +
                           ", the first one is shown");
    return 0;
}

}  // namespace

void GameController::ChangeSkinCar() {
    // Cars are built just when the list is empty, so calling this again re-dresses the existing
    // ones instead of adding more.
    if (arr_pos_car.empty() && all_Car) {
        for (size_t i = 0; i < List_Skin.size() && i < 3; ++i) {
            // Up to three cars stand in a row two units apart, at x = -100, -98 and -96.
            GameObject& car = scene().instantiate(
                List_Skin[i], {2.0f * static_cast<float>(i) - 100.0f, 0, 0}, Quat::identity());
            car.transform().setParent(&all_Car->transform(), true);
            arr_pos_car.push_back(&car);
        }
    }
    startRoutine(runAnimation(1));
}

Routine GameController::runAnimation(float delay) {
    co_await WaitSeconds(delay);
    // The store is read after the wait, so a choice saved during the delay is the one shown.
    platform::KeyValueStore& store = engine().store();
    skin = storedChoice(store, keys::cur_skin, ItemKind::Outfit);
    dressBabyLobby();
    // Outfit ids count from 0 but animation names from 1: id 0 plays "1", id 4 plays "5".
    const std::string outfit = std::to_string(skin + 1);
    for (size_t i = 0; i < arr_pos_car.size() && i < arr_pos_finish.size(); ++i) {
        GameObject* finish = arr_pos_finish[i];
        if (!finish) continue;
        // A slot whose car is inactive has its finish hidden too. Nothing in this routine shows it
        // again.
        if (!arr_pos_car[i]->activeSelf()) finish->setActive(false);
        if (Transform* baby = finish->transform().child(0))
            if (auto* ske = baby->gameObject().getComponent<platform::SkeletonAnimation>())
                ske->setAnimation(0, outfit, true);
    }

    const int house = storedChoice(store, keys::cur_house, ItemKind::House);
    const Control_level* level = Control_level::Instance;
    for (size_t i = 0; level && i < arr_pos_car.size() && i < arr_pos_restart.size(); ++i) {
        // Pictures lie in groups of three per house: house 2 at slot 1 gives 2 * 3 + 1 = 7. When
        // the list is too short for that index, the renderer keeps its material.
        size_t picture = static_cast<size_t>(house) * 3 + i;
        Transform* shown = arr_pos_restart[i]->transform().child(1);
        auto* renderer = shown ? shown->gameObject().getComponent<platform::Renderer>() : nullptr;
        if (renderer && picture < level->listSpriteHouse.size())
            renderer->material = level->listSpriteHouse[picture];
    }
}

// Reads the store itself rather than the skin member, so it gives the right outfit even when
// called before runAnimation has set skin.
void GameController::dressBabyLobby() {
    if (!ske_baby_lobby) return;
    int outfit = storedChoice(engine().store(), keys::cur_skin, ItemKind::Outfit);
    ske_baby_lobby->setAnimation(0, std::to_string(outfit + 1), true);
}

void GameController::ResetItemNow() {
    startRoutine(runAnimation(0));
}

void GameController::changeAllSkinParent() {
    if (all_Car)
        for (Transform* car : all_Car->transform().children())
            if (auto* skin = car->gameObject().getComponent<changeSkinParent>())
                skin->ChangeUpdateSkin();
    // Entries may be null, which the conditional turns into a skipped entry.
    for (GameObject* parent : parent_In_Other_Place)
        if (auto* skin = parent ? parent->getComponent<changeSkinParentGraphic>() : nullptr)
            skin->ChangeUpdateSkin();
}

}  // namespace game

/*
 * Opens the chest panel with a randomly drawn car, and paints the key icons from the count that
 * update passes in.
 */
#include "level/control_level.h"
#include "platform/loop/engine.h"
#include "platform/loop/random.h"
#include "platform/scene/game_object.h"
#include "screens/control_ui.h"
#include "screens/popup_open_chest.h"

namespace game {

void Control_UI::OpenChest(bool ishow) {
    buttonSound();
    if (!popup_Chest) return;
    popup_Chest->setActive(ishow);
    if (!ishow) return;
    // Every car but the last three pictures' may be the chest's, each as likely.
    const int candidates = static_cast<int>(listSpriteCar.size()) - 3;
    if (candidates <= 0) return;
    // The upper bound is left out: ten pictures give seven candidates, so ids 0 to 6. With three
    // or fewer the panel stays open without a draw.
    const int car = engine().random().range(0, candidates);
    if (auto* chest = popup_Chest->getComponent<popup_OpenChest>()) chest->UpdateItemOpen(car);
}

void Control_UI::showChestKeys(int count_key) {
    for (size_t i = 0; i < listChestKey.size(); ++i)
        if (listChestKey[i] && listSpriteChestKey.size() >= 2)
            listChestKey[i]->sprite = listSpriteChestKey[static_cast<int>(i) < count_key ? 1 : 0];
}

}  // namespace game

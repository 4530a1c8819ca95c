// Arriving: completing the car, the second mode's item hand-over and the icon row.
#include "core/item_needs.h"
#include "core/text.h"
#include "drive/drive_values.h"
#include "drive/item_receiver.h"
#include "drive/move_to_line.h"
#include "level/game_controller.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"
#include "screens/sound_manager.h"

namespace game {

using namespace drive_values;

// In the normal mode this completes the car outright, and reachHome adds the figure and the effect
// afterwards. In the second mode the outcome hangs on handOverItems, and everything shown for a
// win is done here.
void moveToLine::checkEndGame() {
    is_moving = false;
    GameController* gc = GameController::Instants;
    if (!gc || gc->mode_game != 1) {
        is_collider_finish = true;
        engine().tweens().kill(gameObject());
        if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundFinish();
        if (gc) {
            gc->ShowWinGame();
            gc->onVibration();
        }
        return;
    }
    is_start_moving = false;
    if (!handOverItems()) {
        failAttempt(LoseReason::MissedItem);
        playFigure("cry");
        return;
    }
    is_collider_finish = true;
    setFigureOrder(0);
    playFigure("victory");
    if (GameObject* finish = findFinish()) {
        // A negative x scale is read as facing right, the same sign faceFinish passes for a finish
        // on the right, so the finish is carried on that side.
        bool facing_right = Persion_Spine && Persion_Spine->transform().localScale().x < 0;
        carryFinish(*finish, facing_right ? kCarriedFinish.x : -kCarriedFinish.x);
    }
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundFinish();
    gc->ShowWinGame();
    gc->onVibration();
    showEffectHome();
}

bool moveToLine::handOverItems() {
    GameController* gc = GameController::Instants;
    // A car beyond the recorded needs has nothing to hand over and passes. The list is empty when
    // the board was built without needs.
    if (!gc || car_index_ >= static_cast<int>(gc->array_item_need.size())) return true;
    // Copied: handing over hides icons and may reach other components.
    const std::vector<std::string> needs =
        neededItems(gc->array_item_need[static_cast<size_t>(car_index_)]);
    bool all_met = true;
    // The loop goes on after a missing need, so the items that are there are still handed over
    // before the result is false.
    for (const std::string& need : needs) {
        bool met = false;
        for (const std::string& item : have_item) {
            auto pieces = split(item, '_');
            // An item counts only when both type and baby match: "1_0" meets need 1 of car 0, but
            // not that of car 2.
            if (pieces.size() < 2 || pieces[0] != need || pieces[1] != car_tag) continue;
            auto type = parseInt(pieces[0]);
            auto baby = parseInt(pieces[1]);
            if (type && baby) {
                int icon = *baby + 3 * *type;
                if (icon >= 0 && icon < static_cast<int>(list_item_give.size()) &&
                    list_item_give[static_cast<size_t>(icon)])
                    list_item_give[static_cast<size_t>(icon)]->setActive(false);
                // Hiding an icon leaves a gap, so the remaining ones are centred again at once;
                // update has stopped doing it by now.
                CheckItemGive();
                if (GameObject* finish = findFinish())
                    if (auto* waiting = finish->getComponent<ItemReceiver>())
                        waiting->hide_item(*type);
            }
            met = true;
            break;
        }
        all_met = all_met && met;
    }
    return all_met;
}

// Only visible icons take part, in list order. A single one sits at 0, two at 0.5 and -0.5.
void moveToLine::CheckItemGive() {
    std::vector<GameObject*> shown;
    for (GameObject* icon : list_item_give)
        if (icon && icon->activeSelf()) shown.push_back(icon);
    if (shown.empty()) return;
    std::vector<float> offsets = CalculatePosItem(static_cast<int>(shown.size()));
    for (size_t k = 0; k < shown.size(); ++k)
        shown[k]->transform().setLocalPosition({offsets[k], kItemIconHeight, 0});
}

// Offsets come in pairs around the centre, with 0 added first for an odd count, so the pairs
// always end exactly on the count. Three gives 0, 1, -1; four gives 0.5, -0.5, 1.5, -1.5. A count
// of zero or less gives an empty list.
std::vector<float> moveToLine::CalculatePosItem(int lenght) {
    std::vector<float> offsets;
    if (lenght <= 0) return offsets;
    const size_t count = static_cast<size_t>(lenght);
    bool odd = lenght % 2 == 1;
    if (odd) offsets.push_back(0);
    for (float v = odd ? 1.0f : 0.5f; offsets.size() < count; v += 1) {
        offsets.push_back(v);
        offsets.push_back(-v);
    }
    return offsets;
}

}  // namespace game

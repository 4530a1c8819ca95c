// One level attempt: the drive start, the win and the loss with their panels, and the way
// on to the next level, a replay or the lobby.
#include "core/car_tags.h"
#include "core/level_number.h"
#include "core/store_keys.h"
#include "drive/drawline.h"
#include "drive/move_to_line.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "obstacles/thief_enemy.h"
#include "platform/loop/engine.h"
#include "platform/loop/routine.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/storage/key_value_store.h"
#include "screens/control_item_oepn.h"
#include "screens/control_shop.h"
#include "screens/control_spin.h"
#include "screens/control_ui.h"
#include "screens/minigame.h"
#include "screens/sound_manager.h"
#include "services/advertisements.h"

namespace game {

namespace {

// The gift progress bar a panel carries, brought up to the level counter.
void updateGiftBar(GameObject* panel) {
    if (!panel) return;
    if (auto* bar = panel->getComponentInChildren<Control_item_oepn>(true)) bar->UpdatePercent();
}

}  // namespace

void GameController::CheckingStartGame() {
    earnKeyInLevel = false;
    drawline* lines = drawline::Instants;
    if (!lines) return;
    for (size_t k = 0; k < arr_pos_car.size(); ++k)
        if (arr_pos_car[k]->activeSelf() && (k >= lines->multi_fingerPositions.size() ||
                                             lines->multi_fingerPositions[k].size() < 3))
            return;
    is_gamestart = true;
    lose_reason = LoseReason::None;
    loss_told_ = false;
    for (size_t k = 0; k < arr_pos_car.size(); ++k) {
        GameObject* car = arr_pos_car[k];
        if (!car->activeSelf()) continue;
        if (k < list_pos_car.size()) car->transform().setPosition(list_pos_car[k]);
        if (k < list_rot_car.size()) car->transform().setRotation(list_rot_car[k]);
        if (auto* drive = car->getComponent<moveToLine>()) drive->StartGame();
    }
    resetBoardObjects(true);
    drive_started.emit();
}

void GameController::StartGame() {
    if (!Ground) return;
    if (auto* box = Ground->getComponent<platform::BoxCollider>()) box->setEnabled(false);
    Ground->setActive(false);
}

void GameController::ShowWinGame() {
    bool won = true;
    for (GameObject* car : arr_pos_car) {
        if (!car->activeSelf()) continue;
        auto* drive = car->getComponent<moveToLine>();
        if (!drive || !drive->is_collider_finish || drive->is_have_collider) won = false;
    }
    is_endgame = won;
    if (!won) return;
    attempt_won.emit();
    if (Ob_enemy)
        for (Transform* child : Ob_enemy->transform().children())
            if (auto* thief = child->gameObject().getComponent<Thief_enemy>()) thief->setCry();
    startRoutine(waitShowUIWin());
    Control_level* level = Control_level::Instance;
    if (mode_game == 0 && level && level->cur_level < level->maxlevel - 1) {
        level->cur_level += 1;
        LogAnalyticsEventLevel("next_level_" + level->log_mode + shownLevelText(level->cur_level));
        engine().store().setInt(keys::cur_level, level->cur_level);
        updateGiftBar(UI_Win);
    }
}

Routine GameController::waitShowUIWin() {
    co_await WaitSeconds(2);
    Control_level* level = Control_level::Instance;
    // Every fifth level past 30 earns a finder tool for the minigame.
    if (level && level->cur_level > 30 && (level->cur_level - 30) % 5 == 0)
        if (Minigame* minigame = Minigame::Instants) minigame->addFinderTool();
    is_win_level = true;
    // The win particles come and go with the win panel.
    for (GameObject* o : {UI_Win, partical_win})
        if (o) o->setActive(true);
    for (GameObject* o : {UI_Lose, btn_nothanks_win, btn_nothanks_lose})
        if (o) o->setActive(false);
    if (lb_earn) lb_earn->text = "+" + std::to_string(coin_each_level);
    if (level) level->updateCoin(coin_each_level);
    std::string mode = level ? level->log_mode : "";
    LogAnalyticsEventLevel("win_level_" + mode + (level ? shownLevelText(level->cur_level) : "1"));
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundWin();
    if (earnKeyInLevel && level) {
        // A saved count already at or past the chest opens it, without overflowing.
        level->count_key = level->count_key >= 3 ? 3 : level->count_key + 1;
        // The keys are spent as the chest opens, not before: a game closed while the chest
        // waits keeps them, and the next win opens it.
        if (level->count_key >= 3) {
            chest_due_ = true;
            startRoutine(waitOpenChest());
        }
        engine().store().setInt(keys::cur_key, level->count_key);
    }
    startRoutine(waitShowNothanks());
    Control_UI* ui = Control_UI::Instance;
    if (ui) ui->clearHints();
    if (mode_game == 0 && ui && level) {
        for (size_t p = 0; p < ui->lvl_free.size(); ++p) {
            if (ui->lvl_free[p] != level->cur_level) continue;
            int v = ui->lvl_free[p];
            size_t slot = v == 5 ? 0 : p;
            // A remote list may name more levels than there are gifts: only the outright
            // gift reads its entry, so a level past the end still offers a drawn one.
            std::string gift = slot < ui->list_car_free.size() ? ui->list_car_free[slot] : "";
            ui->OpenFreeCar(true, gift, v == 5 && !gift.empty());
            break;
        }
    }
}

void GameController::ShowUILose() {
    // Two cars crashing into each other both report the loss; listeners hear of it once.
    if (!loss_told_) {
        loss_told_ = true;
        attempt_lost.emit();
    }
    startRoutine(waitShowUILose());
}

Routine GameController::waitShowUILose() {
    co_await WaitSeconds(2);
    if (UI_Win) UI_Win->setActive(false);
    if (UI_Lose) UI_Lose->setActive(true);
    if (lb_lose_reason) lb_lose_reason->text = loseReasonText(lose_reason);
    for (GameObject* o : {btn_nothanks_win, btn_nothanks_lose})
        if (o) o->setActive(false);
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundLose();
    startRoutine(waitShowNothanks());
    updateGiftBar(UI_Lose);
}

Routine GameController::waitShowNothanks() {
    co_await WaitSeconds(1);
    co_await WaitSeconds(2);
    for (GameObject* o : {btn_nothanks_lose, btn_nothanks_win})
        if (o) o->setActive(true);
}

Routine GameController::waitOpenChest() {
    co_await WaitSeconds(2);
    // A gift offered by the same win is seen first: opening the chest under it would leave one
    // panel covering the other.
    co_await WaitUntil([] {
        const Control_UI* ui = Control_UI::Instance;
        return !ui || !ui->popup_FreeCar || !ui->popup_FreeCar->activeSelf();
    });
    chest_due_ = false;
    if (Control_level* level = Control_level::Instance) {
        level->count_key = 0;
        engine().store().setInt(keys::cur_key, 0);
    }
    if (Control_UI::Instance) Control_UI::Instance->OpenChest(true);
}

void GameController::leaveEndState() {
    is_endgame = false;
    for (GameObject* o : {partical_win, UI_Win, UI_Lose})
        if (o) o->setActive(false);
}

void GameController::requestInterstitial() {
    if (auto* ads = Advertisements::Instance()) ads->ShowInterstitialAd();
}

void GameController::ActionNextLevel() {
    Control_level* level = Control_level::Instance;
    if (mode_game == 1 && level) {
        if (level->cur_level_new_mode >= level->real_maxlevel_newMode - 1) {
            LeaveLevel();
            return;
        }
        level->cur_level_new_mode += 1;
        LogAnalyticsEventLevel("next_level_" + level->log_mode +
                               shownLevelText(level->cur_level_new_mode));
        engine().store().setInt(keys::cur_level_new_mode, level->cur_level_new_mode);
    }
    leaveEndState();
    actionCreateLevel();
}

void GameController::AwaitNextLevel() {
    requestInterstitial();
    ActionNextLevel();
}

void GameController::ClickButtonReplayLevel() {
    requestInterstitial();
    ActionRestartLevel();
}

void GameController::ActionRestartLevel() {
    leaveEndState();
    actionCreateLevel();
}

void GameController::AwaitRestartLevel() {
    requestInterstitial();
    ActionRestartLevel();
    Control_level* level = Control_level::Instance;
    if (level)
        LogAnalyticsEventLevel("retry_level_" + level->log_mode + shownLevelText(level->cur_level));
}

void GameController::ShowLobby() {
    if (UI_lobby) UI_lobby->setActive(true);
    // A reward during the level may have chosen another outfit.
    dressBabyLobby();
    for (GameObject* o : {UI_Win, UI_Lose})
        if (o) o->setActive(false);
}

void GameController::LeaveLevel() {
    // The panels, coins and events still to come all wait in this component's routines.
    stopAllRoutines();
    // A chest won but not opened yet keeps its keys, so the next win opens it.
    chest_due_ = false;
    // An opening zoom cut short ends as it would have.
    auto* camera = MainCam ? MainCam->getComponent<platform::Camera>() : nullptr;
    if (start_zoomout || (camera && camera->orthographic_size != ori_cam_size)) finishZoom();
    is_gamestart = false;
    leaveEndState();
    clearAllHand();
    for (GameObject* car : arr_pos_car)
        if (auto* drive = car->getComponent<moveToLine>()) drive->resetCar();
    clearBoard();
    showGround(false);
    if (Control_level* level = Control_level::Instance) level->closeLoadWindows();
    ShowLobby();
}

bool GameController::PressBack() {
    if (Control_shop* shop = Control_shop::Instance; shop && shop->PressBack()) return false;
    // The minigame stands in place of the lobby: back returns to the lobby, not under it.
    if (Minigame* minigame = Minigame::Instants;
        minigame && minigame->NewModeMini && minigame->NewModeMini->activeInHierarchy()) {
        minigame->CloseMinigame();
        return false;
    }
    if (Control_spin* spin = Control_spin::Instant;
        spin && spin->gameObject().activeInHierarchy()) {
        spin->CloseSpin();
        return false;
    }
    // The gift and chest panels pay only through their own buttons, so back leaves them up
    // rather than leaving the level or quitting under them.
    if (const Control_UI* ui = Control_UI::Instance)
        for (const GameObject* panel : {ui->popup_FreeCar, ui->popup_Chest})
            if (panel && panel->activeInHierarchy()) return false;
    if (UI_lobby && UI_lobby->activeSelf()) return true;
    LeaveLevel();
    return false;
}

void GameController::ChangeInfoSetting(int item) {
    Control_UI* ui = Control_UI::Instance;
    switch (item) {
        case 2:
            isVibration = !isVibration;
            break;
        case 1:
            if (!ui) break;
            if (ui->isMusic && musicSource)
                musicSource->stop();
            else if (musicSource)
                musicSource->play();
            ui->isMusic = !ui->isMusic;
            break;
        case 0:
            if (ui) ui->isSound = !ui->isSound;
            break;
        default:
            break;
    }
}

void GameController::onVibration() {
    if (isVibration) engine().device().vibrate();
}

void GameController::showGround(bool ishow) {
    if (Ground) Ground->setActive(ishow);
}

}  // namespace game

/*
 * Carries a level from the lobby button to a playable board: StartGameMode hides the lobby, the
 * old board is cleared, and a frame later Control_level loads the new one. ReStartLevel readies an
 * attempt by recording where the cars stand, and CheckingStartGame puts them back from those lists
 * when the drive starts. While start_zoomout is set, update moves the camera one step per frame
 * until finishZoom restores its resting view and marks loading complete.
 */
#include "level/game_controller.h"

#include <string>

#include "core/common.h"
#include "core/store_keys.h"
#include "drive/drawline.h"
#include "drive/move_to_line.h"
#include "level/control_level.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/loop/engine.h"
#include "platform/loop/routine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_store.h"
#include "platform/tween/tween_service.h"
#include "screens/control_ui.h"
#include "screens/themed_pairs.h"

namespace game {

void GameController::awake() {
    Instants = this;
}

GameController::~GameController() {
    // A newer controller may have taken Instants in its own awake before this one is destroyed;
    // clearing it regardless would leave the live one unreachable.
    if (Instants == this) Instants = nullptr;
}

void GameController::start() {
    buildGrid();
    // The stored flag is inverted: 0, which a missing key also yields, means vibration is on.
    isVibration = engine().store().getInt(keys::vibration, 0) == 0;
    // The lobby is up from the first frame: its baby must not wait for the cars' delay.
    dressBabyLobby();
    ChangeSkinCar();
    // A stored themed outfit dresses the parents in its family; any other keeps the marker.
    if (auto pair = themedPairOfOutfit(engine().store().getInt(keys::cur_skin, 0)))
        common::skin_parent = std::string(pair->marker);
    changeAllSkinParent();
}

void GameController::StartGameMode(int mode) {
    // Mode 1 stays shut through level index 13; returning here leaves the lobby up and mode_game
    // unchanged.
    if (mode == 1 && Control_level::Instance && Control_level::Instance->cur_level <= 13) return;
    if (UI_lobby) UI_lobby->setActive(false);
    mode_game = mode;
    actionCreateLevel();
}

void GameController::actionCreateLevel() {
    clearBoard();
    startRoutine(AwaitCreateLevel());
}

void GameController::clearBoard() {
    // A thief walking off, or a car taking its baby home, holds a finish as its child; the
    // finishes outlive every board, so they are taken back before the placed objects go.
    if (FinishObject)
        for (GameObject* finish : arr_pos_finish)
            if (finish && finish->transform().parent() != &FinishObject->transform())
                finish->transform().setParent(&FinishObject->transform(), false);
    for (GameObject* parent : {Line_Move, Ob_enemy})
        if (parent)
            for (Transform* child : parent->transform().children())
                scene().destroy(child->gameObject());
    for (size_t k = 0; k < arr_pos_car.size(); ++k) {
        // Cars and finishes are hidden rather than destroyed, since their lists keep pointing at
        // them for the next level.
        arr_pos_car[k]->setActive(false);
        if (k < arr_pos_finish.size() && arr_pos_finish[k]) arr_pos_finish[k]->setActive(false);
    }
}

Routine GameController::AwaitCreateLevel() {
    // One frame, so the destroyed board is gone before the new one is counted.
    co_await WaitSeconds(0);
    if (Control_level::Instance) Control_level::Instance->Load_Level();
}

void GameController::ReStartLevel() {
    AddPointRestartCar();
    if (Ground)
        if (auto* box = Ground->getComponent<platform::BoxCollider>()) box->setEnabled(true);
    count_draw = 0;
    is_win_level = false;
}

void GameController::AddPointRestartCar() {
    list_pos_car.clear();
    list_rot_car.clear();
    if (!all_Car) return;
    Total_car_level = all_Car->transform().childCount();
    for (Transform* child : all_Car->transform().children()) {
        GameObject& car = child->gameObject();
        if (!car.activeSelf()) {
            // An inactive car still takes a slot, so index k means the same child in both lists.
            // With cars 0 and 2 active the positions are p0, zero, p2, and slot 2 still belongs to
            // car 2.
            list_pos_car.push_back(Vec3::zero());
            list_rot_car.push_back(Quat::identity());
            continue;
        }
        Vec3 p = car.transform().position();
        if (auto* drive = car.getComponent<moveToLine>(); drive && drive->restart_car)
            drive->restart_car->transform().setPosition({p.x, 0.01f, p.z});
        list_pos_car.push_back(p);
        list_rot_car.push_back(car.transform().rotation());
    }
    if (drawline::Instants) drawline::Instants->resetListFingerPos();
}

void GameController::playSoundBabyLaugh() {
    if (Control_UI::Instance && Control_UI::Instance->isSound && audio) {
        audio->clip = clip_baby_laugh;
        audio->play();
    }
}

Routine GameController::waitResetCamera() {
    // LeaveLevel can cancel this wait through stopAllRoutines, which is why it also compares the
    // camera's size with ori_cam_size to catch a zoom that never began.
    co_await WaitSeconds(1);
    start_zoomout = true;
}

void GameController::update() {
    if (start_zoomout) stepZoomOut();
}

void GameController::stepZoomOut() {
    auto* camera = MainCam ? MainCam->getComponent<platform::Camera>() : nullptr;
    // Steps are counted in frames, not seconds: with count_break at 50, fifty updates move the
    // camera and the next calls finishZoom. start_count must be back at 0 before another zoom, or
    // that one ends at once.
    if (start_count < count_break) {
        cur_cam_x += kc_cam_x;
        cur_cam_y += kc_cam_y;
        cur_cam_size += kc_cam_size;
        if (MainCam) MainCam->transform().setLocalPosition({cur_cam_x, 16, cur_cam_y});
        if (camera) camera->orthographic_size = cur_cam_size;
        start_count += 1;
        return;
    }
    finishZoom();
}

void GameController::finishZoom() {
    start_zoomout = false;
    auto* camera = MainCam ? MainCam->getComponent<platform::Camera>() : nullptr;
    // Setting the exact resting values removes rounding left by the repeated additions and lets
    // LeaveLevel call this midway.
    if (MainCam) MainCam->transform().setLocalPosition({ori_cam_x, 16, ori_cam_y});
    if (camera) camera->orthographic_size = ori_cam_size;
    Control_UI* ui = Control_UI::Instance;
    if (!ui) return;
    ui->is_load_complete = true;
    if (GameObject* popup = ui->popup_FreeCar) {
        auto& tweens = engine().tweens();
        using platform::Ease;
        tweens.scale(popup->transform(), {1.1f, 1.1f, 1.1f}, 0.3f).setEase(Ease::OutSine);
        // The delay equals the first tween's length, so the popup grows for 0.3 seconds and only
        // then shrinks back.
        tweens.scale(popup->transform(), {1, 1, 1}, 0.3f).setDelay(0.3f).setEase(Ease::OutSine);
    }
}

void GameController::LogAnalyticsEventLevel(const std::string& event_name) {
    engine().logEvent(event_name);
}

void GameController::LogAnalyticsEventLevel(const std::string& event_name, int level) {
    engine().logEvent(event_name, {{"level", std::to_string(level)}});
}

void GameController::LogAnalyticsEventReward(const std::string& event_name,
                                             const std::string& reward) {
    engine().logEvent(event_name, {{"id_click", reward}});
}

void GameController::LogAnalyticsEventDisplay(const std::string& event_name,
                                              const std::string& value) {
    engine().logEvent(event_name, {{"Value", value}});
}

void GameController::LogAnalyticsEventScreen(const std::string& event_name, int screen) {
    engine().logEvent(event_name, {{"screen_view_data", std::int64_t{screen}}});
}

}  // namespace game

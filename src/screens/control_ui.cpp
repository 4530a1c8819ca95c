/*
 * Runs the level screen by polling: update copies the state of the level and game controller
 * singletons into labels and sprites, so code that changes that state need not touch the widgets.
 * Rewarded actions come in two halves. A button method picks a type and requestReward hands it to
 * the advertisements service; the matching success method then pays out. A hint takes the same
 * path and ends in lines drawn under Hints from the level's record.
 */
#include "screens/control_ui.h"

#include <algorithm>

#include "core/common.h"
#include "core/hint_paths.h"
#include "core/item_codes.h"
#include "core/store_keys.h"
#include "core/text.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/loop/engine.h"
#include "platform/loop/routine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/particle_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_store.h"
#include "screens/control_open_item.h"
#include "screens/control_shop.h"
#include "screens/sound_manager.h"
#include "services/advertisements.h"

namespace game {

namespace {

// A sprite of a two-entry list: the first while `first`, else the second.
void showState(platform::Image* image, const std::vector<std::string>& sprites, bool first) {
    // With fewer than two sprites the image keeps its picture, so an unfilled list is not indexed
    // out of bounds.
    if (image && sprites.size() >= 2) image->sprite = sprites[first ? 0 : 1];
}

}  // namespace

void Control_UI::awake() {
    Instance = this;
    engine().device().never_sleep = true;
    engine().device().target_frame_rate = 60;
    // The three zero points only fill the curve until drawHintLine gives it real ones; without
    // this object no hint line gets its positions.
    spline.emplace(std::vector<Vec3>(3, Vec3::zero()), 5, false);
    list_cost_car = split(cost_car, ',');
    list_car_free = {"0_1", "0_2", "1_1", "0_3", "1_2", "0_4", "1_3", "0_5", "1_4", "0_6", "1_5"};
}

void Control_UI::update() {
    const Control_level* level = Control_level::Instance;
    if (level) {
        // Progress restarts every five levels: cur_level 7 gives 2, so icons 0 and 1 are filled,
        // and cur_level 5 gives none. Adding 5 before the second remainder keeps a negative level
        // in range: -1 gives 4.
        int filled = ((level->cur_level % 5) + 5) % 5;
        for (size_t i = 0; i < listKey.size(); ++i)
            showState(listKey[i], listSpriteKey, !(static_cast<int>(i) < filled));
        showChestKeys(level->count_key);
        std::string coins = std::to_string(level->cur_coin);
        for (platform::Text* label : {txt_cur_coin, txt_cur_coin_shop})
            if (label) label->text = coins;
        if (txt_cost) txt_cost->text = std::to_string(priceOfNextUnlock());
    }
    if (const GameController* gc = GameController::Instants) {
        showState(btn_vibration, img_vibra, gc->isVibration);
        if (btn_hint) btn_hint->setActive(gc->mode_game != 1);
    }
    showState(btn_sound, img_sound, isSound);
    showState(btn_music, img_music, isMusic);
    // The caption is rewritten from tx_level here, so text set directly on the label is lost at
    // the next update; change it through UpdateDataUI.
    if (lb_level) lb_level->text = tx_level;
}

void Control_UI::shownotice(const std::string& texxx) {
    if (lb_notice) lb_notice->text = texxx;
}

void Control_UI::UpdateDataUI(std::int64_t level) {
    tx_level = "LEVEL " + std::to_string(level);
    if (lb_level) lb_level->text = tx_level;
}

void Control_UI::buttonSound() {
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundButton();
}

void Control_UI::OpenSkin(bool ishow) {
    buttonSound();
    if (popup_Skin) popup_Skin->setActive(ishow);
    if (ishow)
        resetListCarInShop();
    else if (GameController* gc = GameController::Instants)
        gc->startRoutine(gc->runAnimation(0));
}

void Control_UI::resetListCarInShop() {
    if (Control_shop* shop = Control_shop::Instance) shop->refresh_item_chose();
}

int Control_UI::priceOfNextUnlock() const {
    const Control_level* level = Control_level::Instance;
    if (!level || list_cost_car.empty()) return 0;
    // Clamps the purchase count into the list: num_buy 3 reads the fourth price, 1000, while 25
    // falls back to index 17, the last, 10000. A negative count reads the first price, and an
    // entry that does not parse costs 0.
    size_t at =
        std::min(static_cast<size_t>(std::max(0, level->num_buy)), list_cost_car.size() - 1);
    return parseInt(list_cost_car[at]).value_or(0);
}

void Control_UI::presentUnlockedItem(int kind, int id) {
    // These fields are shared with the random gift offer, so an offer still held there is
    // replaced.
    type_free_item_receive = kind;
    id_free_item_receive = id;
    if (popup_FreeCar) popup_FreeCar->setActive(true);
    if (Control_openItem* panel = Control_openItem::Instant)
        panel->Update_Item_Receive(kind, id, true);
}

void Control_UI::showAllGUI() {
    for (GameObject* shown : {ob_GameController, ob_3D, ob_GUI})
        if (shown) shown->setActive(true);
    for (GameObject* hidden : {ob_camera2, ob_canvas_language})
        if (hidden) hidden->setActive(false);
    // ob_GameController is switched on again at the end of the frame, so that something turning it
    // off later in this frame does not win.
    startRoutine(showGameControllerAtEndOfFrame());
}

Routine Control_UI::showGameControllerAtEndOfFrame() {
    co_await EndOfFrame();
    if (ob_GameController) ob_GameController->setActive(true);
}

void Control_UI::ShowOpenCar(bool ishow, int id_car_open) {
    if (!popup_OpenCar) return;
    popup_OpenCar->setActive(ishow);
    // An id outside the picture list leaves the previous picture in place, though the panel is
    // already open.
    if (ishow && sp_car && id_car_open >= 0 &&
        static_cast<size_t>(id_car_open) < listSpriteCar.size())
        sp_car->sprite = listSpriteCar[static_cast<size_t>(id_car_open)];
}

void Control_UI::HideOpenCar() {
    if (popup_OpenCar) popup_OpenCar->setActive(false);
    buttonSound();
}

void Control_UI::requestReward(int type) {
    Advertisements* ads = Advertisements::Instance();
    if (!ads) return;
    ads->TYPE_REWARD = type;
    ads->ShowRewardedAd();
}

void Control_UI::ReceiveMoreCoin(bool isNext) {
    Advertisements* ads = Advertisements::Instance();
    if (!ads) return;
    requestReward(isNext ? ads->TYPE_MORE_COIN_NEXT : ads->TYPE_MORE_COIN_REPLAY);
}

void Control_UI::onReceiveMoreCoinSuccessNext() {
    if (Control_level* level = Control_level::Instance) level->updateCoin(200);
    if (GameController* gc = GameController::Instants) gc->AwaitNextLevel();
}

void Control_UI::onReceiveMoreCoinSuccessReplay() {
    if (Control_level* level = Control_level::Instance) level->updateCoin(200);
    if (GameController* gc = GameController::Instants) gc->AwaitRestartLevel();
}

void Control_UI::ViewRewardToNextLevel() {
    if (Advertisements* ads = Advertisements::Instance())
        requestReward(ads->TYPE_REWARD_NEXT_LEVEL);
}

void Control_UI::onViewRewardNextLevelSuccess() {
    GameController* gc = GameController::Instants;
    Control_level* level = Control_level::Instance;
    // Advances only in mode 0 and short of the last level: with maxlevel 10, cur_level 8 becomes
    // 9, and 9 stays. The zero-based index is stored, while the analytics event gets the one-based
    // number, here 10. ActionNextLevel below runs whether or not the level advanced.
    if (gc && level && gc->mode_game == 0 && level->cur_level < level->maxlevel - 1) {
        level->cur_level += 1;
        gc->LogAnalyticsEventLevel("next_level_" + level->log_mode + "reward",
                                   level->cur_level + 1);
        engine().store().setInt(keys::cur_level, level->cur_level);
    }
    if (gc) gc->ActionNextLevel();
}

void Control_UI::OpenHint(bool ishow) {
    (void)ishow;
    // Once the game has ended, the press is dropped before the sound and the advertisement.
    if (GameController* gc = GameController::Instants; gc && gc->is_endgame) return;
    buttonSound();
    if (Advertisements* ads = Advertisements::Instance()) requestReward(ads->TYPE_OPEN_HINT);
}

void Control_UI::clearHints() {
    if (Hints)
        for (Transform* child : Hints->transform().children()) scene().destroy(child->gameObject());
}

void Control_UI::onShowHintSuccess() {
    // The old lines go first, so asking twice does not stack hints; they are removed even when no
    // record is found below.
    clearHints();
    const Control_level* level = Control_level::Instance;
    if (!level) return;
    int index = level->normalRecordForCurrentLevel();
    const auto& records = level->data_Map.dataMap;
    if (index < 0 || index >= static_cast<int>(records.size())) return;
    std::string name = "normal.json[" + std::to_string(index) + "]";
    auto paths = parseHintPaths(records[static_cast<size_t>(index)].hint, name);
    // An empty path is skipped but still uses up its k, so later paths keep their own material,
    // sparkle texture and height.
    for (size_t k = 0; k < paths.size(); ++k)
        if (!paths[k].empty()) drawHintLine(k, paths[k]);
}

void Control_UI::drawHintLine(size_t k, const std::vector<BoardPoint>& points) {
    Transform* parent = Hints ? &Hints->transform() : nullptr;
    GameObject& line = scene().instantiate(pre_hint_line, {}, Quat::identity());
    line.transform().setParent(parent, false);
    auto* renderer = line.getComponent<platform::LineRenderer>();
    if (renderer && k < list_material_line.size()) renderer->material = list_material_line[k];
    // The height grows with k, 0.01 for the first path and 0.03 for the third, which keeps
    // crossing lines from lying in one plane.
    float h = 0.01f * static_cast<float>(k) + 0.01f;
    std::vector<Vec3> control;
    for (const BoardPoint& p : points) {
        control.push_back({p.x, 0, p.z});
        if (!partical_draw) continue;
        GameObject& sparkle = scene().instantiate(partical_draw, {p.x, h, p.z}, Quat::identity());
        sparkle.transform().setParent(parent, true);
        if (auto* effect = sparkle.getComponent<platform::ParticleEffect>()) effect->play();
        if (auto* look = sparkle.getComponent<platform::ParticleRenderer>();
            look && k < txt_draw.size())
            look->setMainTexture(txt_draw[k]);
    }
    if (!renderer || !spline) return;
    spline->Update(control);
    std::vector<Vec3> positions;
    // Only x and z are taken from the curve; its control points lie at y 0, and the line's height
    // is put in here.
    for (const CatmullRomPoint& p : spline->splinePoints)
        positions.push_back({p.position.x, h, p.position.z});
    renderer->setPositions(std::move(positions));
}

void Control_UI::TouchVibration() {
    GameController* gc = GameController::Instants;
    if (!gc) return;
    bool was_on = gc->isVibration;
    gc->isVibration = !was_on;
    engine().store().setInt(keys::vibration, was_on ? 1 : 0);
}

void Control_UI::setCountTimeShowMinigame() {
    // Each call starts its own wait, so after two calls the earlier one sets the flag.
    startRoutine(countTimeShowMinigame());
}

Routine Control_UI::countTimeShowMinigame() {
    co_await WaitSeconds(200);
    common::ok_show_minigame = true;
}

void Control_UI::SaveListCar() {
    if (const Control_level* level = Control_level::Instance)
        engine().store().setString(keys::my_baby, writeItemList(level->listMyCar));
}

void Control_UI::save_list_of_my() {
    const Control_level* level = Control_level::Instance;
    if (!level) return;
    engine().store().setString(keys::my_baby, writeItemList(level->listMyCar));
    engine().store().setString(keys::my_house, writeItemList(level->listMyHouse));
}

}  // namespace game

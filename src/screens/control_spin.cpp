#include "screens/control_spin.h"

#include <algorithm>

#include "core/common.h"
#include "core/item_codes.h"
#include "level/control_level.h"
#include "platform/device/local_date.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/storage/key_value_store.h"
#include "screens/item_picture.h"
#include "screens/sound_manager.h"
#include "services/advertisements.h"

namespace game {

namespace {

void show(GameObject* object, bool on) {
    if (object) object->setActive(on);
}

GameObject* secondChild(GameObject* parent) {
    if (!parent || parent->transform().children().size() < 2) return nullptr;
    return &parent->transform().children()[1]->gameObject();
}

// The featured item on its segment, or its parent's second child once nothing is left.
void showFeaturedItem(ItemPicture* item, GameObject* parent, ItemKind kind, std::int32_t id) {
    const bool nothing = id == Control_spin::kNothingToFeature;
    if (item) {
        item->gameObject().setActive(!nothing);
        if (!nothing) item->show(kind, id);
    }
    show(secondChild(parent), nothing);
}

}  // namespace

Control_spin::~Control_spin() {
    if (Instant == this) Instant = nullptr;
}

void Control_spin::onEnable() {
    auto& store = engine().store();
    common::save_item_spin_house = store.getInt(common::DataKey_SaveItemSpinHouse, -1);
    common::save_item_spin_baby = store.getInt(common::DataKey_SaveItemSpinBaby, -1);
    showFeatured();
    if (Notice) Notice->transform().setLocalScale({0, 0, 0});
    is_rotate = false;
    showOffer(Offer::Waiting);
    startGet();
}

void Control_spin::onDisable() {
    auto& tweens = engine().tweens();
    if (Rotate_Circle) tweens.kill(*Rotate_Circle);
    if (Notice) tweens.kill(*Notice);
    // A prize already paid must not stay featured for the next opening.
    if (notice_open) closeNotice();
    is_rotate = false;
}

void Control_spin::OpenSpin() {
    gameObject().setActive(true);
}

void Control_spin::CloseSpin() {
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundButton();
    // A turning wheel has not paid yet; it is let finish.
    if (is_rotate && !notice_open) return;
    gameObject().setActive(false);
}

void Control_spin::showOffer(Offer next) {
    offer = next;
    show(btn_spin, offer == Offer::Free);
    show(btn_reward_spin, offer == Offer::AfterAd);
    show(txt_comeback, offer == Offer::ComeBack);
    show(txt_waiting, offer == Offer::Waiting);
    show(txt_no_date, offer == Offer::NoDate);
}

// A day stored by an earlier version is a bare day of the month.
bool Control_spin::today(std::int32_t stored) const {
    return stored <= 31 ? stored == save_day_get : stored == save_date_get;
}

void Control_spin::parserData(std::int64_t unixtime) {
    std::optional<platform::LocalDate> date = platform::localDate(unixtime);
    if (!date) {
        platform::log::error("Bangkok: Error: " + std::to_string(unixtime) +
                             " is no date on this device");
        showOffer(Offer::NoDate);
        return;
    }
    save_day_get = date->day;
    save_date_get = date->year * 10000 + date->month * 100 + date->day;
    auto& store = engine().store();
    const std::int32_t b = store.getInt(common::DataKey_SaveDayReceiveSpin, 0);
    const std::int32_t c = store.getInt(common::DataKey_SaveDayReceiveSpinReward, 0);
    stt_reward = store.getInt(common::DataKey_SaveSTT_Recived_Spin, 0);
    if (stt_reward < 0 || stt_reward >= static_cast<int>(list_reward.size())) stt_reward = 0;
    if (b != 0 && today(b))
        showOffer(c != 0 && today(c) ? Offer::ComeBack : Offer::AfterAd);
    else
        showOffer(Offer::Free);
}

void Control_spin::startSpin(bool isReward) {
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundButton();
    if (is_rotate || !Rotate_Circle) return;
    // Only the spin the day check offered turns the wheel.
    if (offer != (isReward ? Offer::AfterAd : Offer::Free)) return;
    show(btn_spin, false);
    show(btn_reward_spin, false);
    is_rotate = true;
    showFeatured();
    auto& tweens = engine().tweens();
    tweens.kill(*Rotate_Circle);
    if (Notice) tweens.kill(*Notice);

    const int turns = engine().random().range(8, 10);
    target_angle = static_cast<float>(turns) * 360.0f + kSegmentAngles[stt_reward];
    Rotate_Circle->transform().setLocalEulerAngles({0, 0, 0});
    tweens
        .localRotate(Rotate_Circle->transform(), {0, 0, target_angle}, 2.0f,
                     platform::RotateMode::Beyond360)
        .setEase(platform::Ease::InOutCirc)
        .onComplete([this, isReward] { endSpin(isReward); });
}

void Control_spin::endSpin(bool isReward) {
    payPrize(list_reward[stt_reward]);
    stt_reward = (stt_reward + 1) % static_cast<int>(list_reward.size());
    auto& store = engine().store();
    // Kept, so the cycle goes on where it stopped instead of paying its first segments only.
    store.setInt(common::DataKey_SaveSTT_Recived_Spin, stt_reward);
    if (isReward) {
        store.setInt(common::DataKey_SaveDayReceiveSpinReward, save_date_get);
        offer = Offer::ComeBack;
    } else {
        store.setInt(common::DataKey_SaveDayReceiveSpin, save_date_get);
        showOffer(Offer::AfterAd);
    }
    if (!Notice) {
        closeNotice();
        return;
    }
    notice_open = true;
    auto& tweens = engine().tweens();
    platform::Transform& notice = Notice->transform();
    tweens.sequence(Notice)
        .append(tweens.scale(notice, {0.7f, 0.7f, 0.7f}, 0.2f))
        .append(tweens.scale(notice, {0.67f, 0.67f, 0.67f}, 0.2f).setDelay(0.2f))
        .append(tweens.scale(notice, {0, 0, 0}, 0.2f).setDelay(3.0f))
        .onComplete([this] { closeNotice(); });
}

void Control_spin::closeNotice() {
    notice_open = false;
    const auto segments = static_cast<std::int32_t>(list_reward.size());
    const std::int32_t paid = (stt_reward + segments - 1) % segments;
    if (paid == kOutfitSegment) drawFeaturedBaby();
    if (paid == kHouseSegment) drawFeaturedHouse();
    if (paid == kOutfitSegment || paid == kHouseSegment) showFeatured();
    is_rotate = false;
}

void Control_spin::showCoins(std::int32_t coins) {
    show(reward_coin, true);
    show(reward_skin, false);
    if (txt_coin_) txt_coin_->text = "+" + std::to_string(coins);
    if (Control_level* level = Control_level::Instance) level->updateCoin(coins);
}

void Control_spin::payPrize(std::int32_t p) {
    if (p > 0) return showCoins(p);
    const bool house = p == -1;
    const std::int32_t id = house ? common::save_item_spin_house : common::save_item_spin_baby;
    const ItemKind kind = house ? ItemKind::House : ItemKind::Outfit;
    if (id < 0 || id >= itemCount(kind))
        return showCoins(house ? kHouseConsolation : kOutfitConsolation);
    show(reward_coin, false);
    show(reward_skin, true);
    if (reward_item) reward_item->show(kind, id);
    // Owned, not chosen: the player keeps the outfit and house they play with.
    if (Control_level* level = Control_level::Instance) level->grantItem(kind, id);
}

namespace {

// The candidates (each an id + 1) the player does not own yet, as ids.
std::vector<std::int32_t> openCandidates(const std::vector<std::int32_t>& candidates,
                                         const std::vector<std::string>& owned) {
    std::vector<std::int32_t> ids;
    for (std::int32_t v : candidates) ids.push_back(v - 1);
    return notOwned(ids, owned);
}

// A featured id the player does not own yet, or nothing left to feature.
std::int32_t drawCandidate(Engine& engine, const std::vector<std::int32_t>& candidates,
                           const std::vector<std::string>& owned) {
    std::vector<std::int32_t> open = openCandidates(candidates, owned);
    if (open.empty()) return Control_spin::kNothingToFeature;
    return open[static_cast<size_t>(engine.random().range(0, static_cast<int>(open.size())))];
}

}  // namespace

void Control_spin::drawFeaturedHouse() {
    const Control_level* level = Control_level::Instance;
    common::save_item_spin_house = drawCandidate(
        engine(), list_id_house, level ? level->listMyHouse : std::vector<std::string>{});
    engine().store().setInt(common::DataKey_SaveItemSpinHouse, common::save_item_spin_house);
}

void Control_spin::drawFeaturedBaby() {
    const Control_level* level = Control_level::Instance;
    common::save_item_spin_baby = drawCandidate(
        engine(), list_baby_ani, level ? level->listMyCar : std::vector<std::string>{});
    engine().store().setInt(common::DataKey_SaveItemSpinBaby, common::save_item_spin_baby);
}

// A featured item that names no item (a damaged store), or that the player has come to own
// meanwhile (bought in the shop), is drawn again: the wheel never offers what is owned. So
// is "nothing left" while a candidate is still free (an owned list repaired to the starting
// one), or every later spin would pay coins instead of an item.
bool Control_spin::stillFeatured(ItemKind kind, std::int32_t id) const {
    const Control_level* level = Control_level::Instance;
    if (!level) return id == kNothingToFeature || (id >= 0 && id < itemCount(kind));
    const std::vector<std::string>& owned =
        kind == ItemKind::House ? level->listMyHouse : level->listMyCar;
    if (id == kNothingToFeature)
        return openCandidates(kind == ItemKind::House ? list_id_house : list_baby_ani, owned)
            .empty();
    if (id < 0 || id >= itemCount(kind)) return false;
    return itemLevel(owned, id) < kOwnedLevel;
}

void Control_spin::showFeatured() {
    if (!stillFeatured(ItemKind::House, common::save_item_spin_house)) drawFeaturedHouse();
    showFeaturedItem(item_house, parent_item_house, ItemKind::House, common::save_item_spin_house);
    if (!stillFeatured(ItemKind::Outfit, common::save_item_spin_baby)) drawFeaturedBaby();
    showFeaturedItem(item_baby, parent_item_baby, ItemKind::Outfit, common::save_item_spin_baby);
}

void Control_spin::onSpinWithReard() {
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundButton();
    if (is_rotate || offer != Offer::AfterAd) return;
    Advertisements* ads = Advertisements::Instance();
    if (!ads) return;
    ads->TYPE_REWARD = ads->GET_MORE_TURN_SPIN;
    ads->ShowRewardedAd();
}

void Control_spin::onSucessRewardSpinNow() {
    show(txt_comeback, true);
    startSpin(true);
}

}  // namespace game

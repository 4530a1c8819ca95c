/*
 * Offers two items the player does not own yet and grants the chosen one after a rewarded
 * advertisement. Enabling the panel picks a kind, then two different ids, and keeps them in the
 * save fields. A tap stores the choice and hands a reward code to the advertisement manager; the
 * success operation later reads those same fields, so they must stay unchanged in between.
 */
#include "screens/suggest_item_reward.h"

#include "core/item_codes.h"
#include "level/control_level.h"
#include "platform/loop/engine.h"
#include "platform/loop/random.h"
#include "platform/scene/game_object.h"
#include "screens/control_ui.h"
#include "screens/item_picture.h"
#include "screens/sound_manager.h"
#include "services/advertisements.h"

namespace game {

namespace {

constexpr int kOutfits = 1;

// Draws without replacement, so two calls on one list give different entries: from {3, 5, 8} with
// at = 1 it returns 5 and leaves {3, 8}. The list must not be empty.
int takeOne(platform::Random& random, std::vector<int>& candidates) {
    int at = random.range(0, static_cast<int>(candidates.size()));
    int id = candidates[static_cast<size_t>(at)];
    candidates.erase(candidates.begin() + at);
    return id;
}

}  // namespace

void SuggestItemReward::awake() {
    Instant = this;
}

void SuggestItemReward::onEnable() {
    Control_UI* ui = Control_UI::Instance;
    if (ui) ui->setOpenTab(true);
    if (btn_lose) btn_lose->setActive(false);
    startRoutine(showDecline());
    type_suggest = engine().random().range(0, 2);
    const Control_level* level = Control_level::Instance;
    std::vector<int> candidates;
    if (level) {
        const bool outfits = type_suggest == kOutfits;
        const auto& owned = outfits ? level->listMyCar : level->listMyHouse;
        candidates = notOwned(outfits ? list_id_baby : list_id_house, owned);
    }
    // With one item left to own, or no level to ask, two draws are impossible and the panel closes
    // itself.
    if (candidates.size() < 2) {
        gameObject().setActive(false);
        return;
    }
    save_item_0 = takeOne(engine().random(), candidates);
    save_item_1 = takeOne(engine().random(), candidates);
    present(item_0, save_item_0);
    present(item_1, save_item_1);
}

void SuggestItemReward::onDisable() {
    if (Control_UI* ui = Control_UI::Instance) ui->setOpenTab(false);
}

void SuggestItemReward::present(GameObject* offer, int id) {
    if (auto* picture = offer ? offer->getComponentInChildren<ItemPicture>(true) : nullptr)
        picture->show(type_suggest == kOutfits ? ItemKind::Outfit : ItemKind::House, id);
}

Routine SuggestItemReward::showDecline() {
    co_await WaitSeconds(3);
    if (btn_lose) btn_lose->setActive(true);
}

void SuggestItemReward::onTouchChose(int chose) {
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundButton();
    save_chose = chose;
    Advertisements* ads = Advertisements::Instance();
    if (!ads) return;
    // Set before the show call, because the grant finds its success operation by this code.
    ads->TYPE_REWARD = ads->GET_ITEM_FROM_SUGGEST;
    ads->ShowRewardedAd();
}

void SuggestItemReward::onShowRewardSugestSuccess() {
    // A choice other than 1 means the first offer. receiveItem numbers the kinds the opposite way
    // from type_suggest: outfits are 1 here and 0 there.
    const int id = save_chose == 1 ? save_item_1 : save_item_0;
    // Granting saves both lists and dresses the board at once.
    if (Control_UI* ui = Control_UI::Instance)
        ui->receiveItem(type_suggest == kOutfits ? 0 : 1, id);
    gameObject().setActive(false);
}

void SuggestItemReward::onTouchLose() {
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundButton();
    gameObject().setActive(false);
}

}  // namespace game

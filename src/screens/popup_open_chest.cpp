/*
 * Runs one chest from the shuffle to the last opening. UpdateItemOpen comes first: it resets the
 * opening count, the flags and the buttons, and until then count_open is 0 and a touch pays
 * nothing. An accepted touch pays out, starts the turn of the box and takes one opening away. When
 * none are left, the free-key button may appear at once and the decline button two seconds later.
 * A granted free key refills the count once per chest, and update redraws the key images from that
 * count.
 */
#include "screens/popup_open_chest.h"

#include <algorithm>
#include <numeric>

#include "core/text.h"
#include "level/control_level.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/loop/random.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"
#include "screens/control_ui.h"
#include "screens/sound_manager.h"
#include "services/advertisements.h"

namespace game {

void popup_OpenChest::start() {
    // Entry i belongs to listItem[i], wherever the shuffle puts that box. With the default text
    // box 0 holds 10 coins and box 8 holds none.
    listMoney = split(arr_money, ',');
}

void popup_OpenChest::update() {
    // With two openings left, images 0 and 1 take sprite 1 and image 2 takes sprite 0.
    for (size_t i = 0; i < listKeyLeft.size(); ++i)
        if (listKeyLeft[i] && listSpriteKey.size() >= 2)
            listKeyLeft[i]->sprite = listSpriteKey[static_cast<int>(i) < count_open ? 1 : 0];
}

void popup_OpenChest::buttonSound() {
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundButton();
}

void popup_OpenChest::UpdateItemOpen(int car) {
    // A chest comes after wins that may have granted items: the shop's tiles catch up.
    if (Control_UI* ui = Control_UI::Instance) ui->resetListCarInShop();
    id_car_open = car;
    count_open = kOpenings;
    free_key_used = false;
    // Before this call the flags are empty, and isOpen falls back on the box's first child.
    opened_.assign(listItem.size(), false);
    for (GameObject* b : {btn_freekey, btn_nothanks})
        if (b) b->setActive(false);
    // An index without a picture leaves both images as they were.
    if (car >= 0 && static_cast<size_t>(car) < listSpriteCar.size())
        for (platform::Image* picture : {sp_car, item_car})
            if (picture) picture->sprite = listSpriteCar[static_cast<size_t>(car)];

    // Fisher-Yates: every order of the places is equally likely.
    std::vector<size_t> order(listItem.size());
    std::iota(order.begin(), order.end(), size_t{0});
    platform::Random& random = engine().random();
    // With nine boxes the first pass swaps slot 8 with one of slots 0 to 8, and the last swaps
    // slot 1 with slot 0 or itself.
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<size_t>(random.range(0, static_cast<int>(i)))]);
    for (size_t i = 0; i < listItem.size(); ++i) {
        GameObject* box = listItem[i];
        if (!box) continue;
        if (order[i] < listPosItem.size()) box->transform().setLocalPosition(listPosItem[order[i]]);
        // A turn still running from the previous chest would go on changing the scale and then
        // show the contents of a box that has just been closed.
        engine().tweens().kill(*box);
        box->transform().setLocalScale({1, 1, 1});
        for (Transform* child : box->transform().children()) child->gameObject().setActive(false);
    }
}

bool popup_OpenChest::isOpen(int id) const {
    // Open from the touch on: a second touch while it turns must not pay again.
    if (static_cast<size_t>(id) < opened_.size() && opened_[static_cast<size_t>(id)]) return true;
    // The id must be a valid index here; both callers see to that. A null box counts as closed,
    // which is why anyClosed tests the pointer itself.
    const GameObject* box = listItem[static_cast<size_t>(id)];
    const Transform* first = box ? box->transform().child(0) : nullptr;
    return first && first->gameObject().activeSelf();
}

bool popup_OpenChest::anyClosed() const {
    for (int id = 0; id < static_cast<int>(listItem.size()); ++id)
        if (listItem[static_cast<size_t>(id)] && !isOpen(id)) return true;
    return false;
}

void popup_OpenChest::OnTouchItem(int id) {
    if (id < 0 || id >= static_cast<int>(listItem.size()) || !listItem[static_cast<size_t>(id)])
        return;
    // An open box ignores the touch silently, while a closed box touched with no openings left
    // still clicks but pays nothing.
    if (isOpen(id)) return;
    buttonSound();
    if (count_open <= 0) return;

    int coins = 0;
    if (static_cast<size_t>(id) < listMoney.size()) {
        const std::string& text = listMoney[static_cast<size_t>(id)];
        // Text that is no number, or a negative one, leaves coins at 0. The box still opens and
        // still uses up an opening.
        if (auto parsed = parseInt(text); parsed && *parsed >= 0)
            coins = *parsed;
        else
            platform::log::error("Chest box " + std::to_string(id) + " holds no coin amount: \"" +
                                 platform::log::excerpt(text, 40) + "\"");
    }
    if (coins > 0)
        if (Control_level* level = Control_level::Instance) level->updateCoin(coins);
    // Box 8 selects the chest's car, except that car 0 leaves the selection unchanged.
    if (id == kCarBox && id_car_open != 0)
        if (Control_UI* ui = Control_UI::Instance) ui->id_select_car = id_car_open;

    // The box turns edge-on, and turns back open.
    GameObject& box = *listItem[static_cast<size_t>(id)];
    Transform& t = box.transform();
    auto& tweens = engine().tweens();
    // The width shrinks to 0 in 0.2 s and grows back in another 0.2 s. The contents appear at
    // width 0, where the change cannot be seen.
    tweens
        .to(
            &box, [&t] { return t.localScale().x; },
            [&t](float x) {
                t.setLocalScale({x, t.localScale().y, t.localScale().z});
            },
            0, 0.2f)
        .onComplete([&box, &t, &tweens] {
            for (Transform* child : t.children()) child->gameObject().setActive(true);
            tweens.to(
                &box, [&t] { return t.localScale().x; },
                [&t](float x) {
                    t.setLocalScale({x, t.localScale().y, t.localScale().z});
                },
                1, 0.2f);
        });
    // Must be set before anyClosed runs below. The children show up only after 0.2 s, so without
    // the flag this box would count itself as still closed.
    opened_[static_cast<size_t>(id)] = true;

    count_open -= 1;
    if (count_open > 0) return;
    // The offer needs a box left to open, and it is not repeated once the free key has been used.
    if (btn_freekey && !free_key_used && anyClosed()) btn_freekey->setActive(true);
    startRoutine(showNothanks());
}

Routine popup_OpenChest::showNothanks() {
    // A free key granted during this wait stops the routine, so the button does not appear over
    // the new openings.
    co_await WaitSeconds(2);
    if (btn_nothanks) btn_nothanks->setActive(true);
}

void popup_OpenChest::onTouchFreeKey() {
    buttonSound();
    if (free_key_used || count_open > 0) return;
    Advertisements* ads = Advertisements::Instance();
    if (!ads) return;
    // Set before the ad is shown, because the grant looks up its handler by this number. The key
    // itself is spent in onFreeKeySuccess, so an ad that grants nothing leaves the offer standing.
    ads->TYPE_REWARD = ads->TYPE_FREE_KEY;
    ads->ShowRewardedAd();
}

void popup_OpenChest::onFreeKeySuccess() {
    // Checked again because the grant comes later: a repeated one, or one that arrives after
    // UpdateItemOpen has set up a new chest, changes nothing.
    if (free_key_used || count_open > 0) return;
    free_key_used = true;
    count_open = kOpenings;
    // Ends a showNothanks still waiting, which would otherwise bring the decline button back.
    stopAllRoutines();
    for (GameObject* b : {btn_freekey, btn_nothanks})
        if (b) b->setActive(false);
}

void popup_OpenChest::onTouchNothanks() {
    if (Control_UI* ui = Control_UI::Instance) ui->OpenChest(false);
}

}  // namespace game

/*
 * Shows a gift in its box and hands the item to Control_UI when the box has been opened.
 * Update_Item_Receive resets the panel and offers one of two buttons; onRewardOpen starts the box
 * animation and the prize's tweens, and reveal ends the opening. The flag opening_ marks an item
 * still owed: reveal clears it, so the jump's end, a closed panel and a newly presented gift can
 * all call reveal, yet the item is granted once.
 */
#include "screens/control_open_item.h"

#include <algorithm>

#include "platform/anim/skeleton_animation.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"
#include "screens/control_ui.h"
#include "screens/item_picture.h"
#include "screens/sound_manager.h"
#include "services/advertisements.h"

namespace game {

namespace {

void show(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void buttonSound() {
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundButton();
}

}  // namespace

void Control_openItem::awake() {
    Instant = this;
}

void Control_openItem::onEnable() {
    for (GameObject* b : {btn_open_gift, btn_open_now, btn_tap_close}) show(b, false);
    if (ske_gift) ske_gift->setAnimation(0, "idle", true);
}

void Control_openItem::onDisable() {
    // Closed while the prize is still in the air: the opened gift is the player's all the same.
    if (opening_ && ItemParent) engine().tweens().kill(*ItemParent, true);
    // If ending the tweens already ran the jump's callback, opening_ is false by now and nothing
    // is granted twice.
    if (opening_) reveal();
}

void Control_openItem::Update_Item_Receive(int type, int itemNew, bool isOpen) {
    // A gift still opening is granted first; left pending, it would make onRewardOpen ignore the
    // new one.
    if (opening_) reveal();
    // Activation precedes the choice of button because onEnable hides all three.
    gameObject().setActive(true);
    if (ItemParent) ItemParent->transform().setLocalScale({0, 0, 0});
    if (ske_gift) show(&ske_gift->gameObject(), true);
    show(Glow, false);
    if (item_picture) item_picture->show(static_cast<ItemKind>(type), itemNew);
    show(isOpen ? btn_open_now : btn_open_gift, true);
    startRoutine(showTapClose());
}

Routine Control_openItem::showTapClose() {
    co_await WaitSeconds(3);
    show(btn_tap_close, true);
}

void Control_openItem::tabViewRewardToOpen() {
    show(btn_open_gift, false);
    Advertisements* ads = Advertisements::Instance();
    if (!ads) return;
    ads->TYPE_REWARD = ads->OPEN_GIFT_END_LEVEL;
    ads->ShowRewardedAd();
}

void Control_openItem::onRewardOpen() {
    buttonSound();
    show(btn_open_now, false);
    if (opening_) return;
    Control_UI* ui = Control_UI::Instance;
    if (!ui) return;
    opening_ = true;
    // Copied now, so a later change in Control_UI cannot alter what this opening grants.
    opening_type_ = ui->type_free_item_receive;
    opening_id_ = ui->id_free_item_receive;
    float end = 0;
    if (ske_gift)
        if (const auto* entry = ske_gift->setAnimation(0, "open", false))
            end = entry->animation_end;
    if (!ItemParent) {
        reveal();
        return;
    }
    // The prize leaves the box for the last three seconds of its opening.
    const float delay = std::max(0.0f, end - 3);
    // A 5 second animation gives a delay of 2, so the 0.6 second jump lands at 2.6; one under 3
    // seconds, or none, gives 0.
    Transform& prize = ItemParent->transform();
    auto& tweens = engine().tweens();
    tweens.scale(prize, {0.5f, 0.5f, 0.5f}, 0.5f).setDelay(delay);
    tweens.localJump(prize, prize.localPosition(), 200, 1, 0.6f)
        .setDelay(delay)
        .setEase(platform::Ease::Flash)
        .onComplete([this] { reveal(); });
}

void Control_openItem::reveal() {
    if (!opening_) return;
    // Cleared before receiveItem, so a nested call returns at the check above.
    opening_ = false;
    if (ItemParent) engine().tweens().scale(ItemParent->transform(), {1, 1, 1}, 0.5f);
    show(Glow, true);
    if (ske_gift) show(&ske_gift->gameObject(), false);
    if (Control_UI* ui = Control_UI::Instance) ui->receiveItem(opening_type_, opening_id_);
}

}  // namespace game

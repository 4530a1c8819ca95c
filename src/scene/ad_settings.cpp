/*
 * Creates the advertisements object in the scene, fills in its unit names and test settings, and
 * connects it to the screens. Each reward type is paired with a function that tells one screen its
 * reward was earned, and three further callbacks cover a closed app-open ad, the consent screen
 * and messages. The callbacks look their screen up when they run and do nothing if it is absent,
 * so this setup does not depend on the screens being built first.
 */
#include "services/advertisements.h"

#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scene/builders.h"
#include "screens/consent_screen.h"
#include "screens/control_open_item.h"
#include "screens/control_shop.h"
#include "screens/control_spin.h"
#include "screens/control_ui.h"
#include "screens/loading_lobby.h"
#include "screens/lobby.h"
#include "screens/message_box.h"
#include "screens/minigame.h"
#include "screens/popup_open_chest.h"
#include "screens/suggest_item_reward.h"

namespace game::scene {

namespace {

// A reward's success operation on the level screen, reached when it is paid.
std::function<void()> onLevelScreen(void (Control_UI::*success)()) {
    // Only the member pointer is captured. Instance is read at the time of the call, so the
    // handler reaches whichever level screen exists then, not the one present during setup.
    return [success] {
        if (Control_UI* ui = Control_UI::Instance) (ui->*success)();
    };
}

std::function<void()> inShop(void (Control_shop::*success)()) {
    return [success] {
        if (Control_shop* shop = Control_shop::Instance) (shop->*success)();
    };
}

}  // namespace

void buildAdvertisements(Engine& engine) {
    auto& ads = engine.scene().createObject("Advertisements").addComponent<Advertisements>();
    ads.adUnitBanner = "toytrails/banner";
    ads.adMrecUnit = "toytrails/mrec";
    ads.adUnitInters = "toytrails/interstitial";
    ads.adUnitReward = "toytrails/rewarded";
    ads.adUnitAppOpen = "toytrails/app-open";
    ads.adUnitRewardedInterstitial = "toytrails/rewarded-interstitial";
    ads.is_test = true;
    // These go in by position, so their order matters; the banner sample fills both the first and
    // the last place.
    ads.sample_units = {"sample/banner", "sample/interstitial", "sample/rewarded",
                        "sample/app-open", "sample/banner"};
    ads.test_device_id = "toytrails-test-device";
    ads.request_keyword = "toy cars puzzle";
    // Interstitials are paced from the first one on: with the gate shut at start, none
    // would ever be shown, as only a shown one starts the cooldown.
    ads.can_show_inter = true;

    // Replaces the whole table at once. The handlers capture neither ads nor engine, so they may
    // outlive this function's references. A new reward type needs its own entry here to reach a
    // screen.
    ads.reward_handlers = {
        {ads.TYPE_MORE_COIN_NEXT, onLevelScreen(&Control_UI::onReceiveMoreCoinSuccessNext)},
        {ads.TYPE_OPEN_HINT, onLevelScreen(&Control_UI::onShowHintSuccess)},
        {ads.TYPE_MORE_COIN_REPLAY, onLevelScreen(&Control_UI::onReceiveMoreCoinSuccessReplay)},
        {ads.TYPE_REWARD_NEXT_LEVEL, onLevelScreen(&Control_UI::onViewRewardNextLevelSuccess)},
        {ads.TYPE_FREE_KEY,
         [] {
             Control_UI* ui = Control_UI::Instance;
             // Three things may be missing: the level screen, its chest popup, or the component on
             // that popup. The && guards the first two before getComponent is called, and the if
             // covers the third.
             if (auto* chest = ui && ui->popup_Chest
                                   ? ui->popup_Chest->getComponent<popup_OpenChest>()
                                   : nullptr)
                 chest->onFreeKeySuccess();
         }},
        {ads.GET_MORE_TURN_SPIN,
         [] {
             if (Control_spin* spin = Control_spin::Instant) spin->onSucessRewardSpinNow();
         }},
        {ads.TYPE_FREE_CAR, onLevelScreen(&Control_UI::onReceiveFreeCarSuccess)},
        {ads.OPEN_GIFT_END_LEVEL,
         [] {
             if (Control_openItem* gift = Control_openItem::Instant) gift->onRewardOpen();
         }},
        {ads.GET_ITEM_FROM_SUGGEST,
         [] {
             if (SuggestItemReward* suggest = SuggestItemReward::Instant)
                 suggest->onShowRewardSugestSuccess();
         }},
        {ads.TYPE_REWARD_SHOP_GET_CAR, inShop(&Control_shop::onRewardShowCarSuccess)},
        {ads.TYPE_REWARD_SHOP_GET_HOUSE, inShop(&Control_shop::onRewardShowHouseSuccess)},
        {ads.TYPE_REWARD_SHOP_MORE_COIN, inShop(&Control_shop::onReceiveMoreCoinSuccess)},
        {ads.TYPE_REWARD_MINIGAME,
         [] {
             // Opening the minigame is answered by the lobby, while the extra coins below go to
             // the minigame itself.
             if (Lobby* lobby = Lobby::Instants) lobby->onShowMinigameSuccess();
         }},
        {ads.TYPE_REWARD_MORECOIN_MINIGAME,
         [] {
             if (Minigame* minigame = Minigame::Instants) minigame->onSuccessMoreCoin();
         }},
    };
    ads.on_app_open_closed = [] {
        if (LoadingLobby* loading = LoadingLobby::Instants) loading->waitAdOpen();
    };
    ads.open_consent = [] {
        if (ConsentScreen* consent = ConsentScreen::Instance()) consent->Open();
    };
    ads.show_message = [](const std::string& text) {
        if (MessageBox* box = MessageBox::Instance()) box->showMessage(text);
    };
}

}  // namespace game::scene

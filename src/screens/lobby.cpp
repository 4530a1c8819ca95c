#include "screens/lobby.h"

#include <string>

#include "core/common.h"
#include "level/control_level.h"
#include "platform/loop/engine.h"
#include "platform/loop/random.h"
#include "platform/math/quat.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_service.h"
#include "screens/control_ui.h"
#include "screens/message_box.h"

namespace game {

Lobby::~Lobby() {
    if (Instants == this) Instants = nullptr;
}

void Lobby::awake() {
    Instants = this;
    count_minigame = engine().random().range(0, 2);
}

void Lobby::update() {
    if (btn_ads && btn_ads->activeSelf() != common::ok_show_minigame)
        btn_ads->setActive(common::ok_show_minigame);
}

void Lobby::viewRewardMinigame() {
    // One visit at a time: a second press in the frame the first one came would pay twice.
    if (at_salon_) return;
    common::ok_show_minigame = false;
    onShowMinigameSuccess();
}

void Lobby::onShowMinigameSuccess() {
    if (at_salon_) return;
    if (pn_minigame) pn_minigame->setActive(true);
    if (baby_salon && baby_lobby && !baby_lobby->animation().empty())
        baby_salon->setAnimation(0, baby_lobby->animation(), true);
    float duration = 0;
    if (minigame)
        if (const auto* entry =
                minigame->setAnimation(0, count_minigame != 0 ? "hair_dry" : "hair_cut", true))
            duration = entry->animation_end;
    at_salon_ = true;
    startRoutine(AwaitComplete(duration));
    count_minigame = 1 - count_minigame;
}

Routine Lobby::AwaitComplete(float duration) {
    co_await WaitSeconds(duration);
    endSalon();
    CreateEffectCoin(kBonusCoins);
}

void Lobby::endSalon() {
    at_salon_ = false;
    if (pn_minigame) pn_minigame->setActive(false);
    if (Control_UI::Instance) Control_UI::Instance->setCountTimeShowMinigame();
}

void Lobby::onDisable() {
    // Leaving the lobby mid-visit stops its routine: the visit ends at once and still pays,
    // or the bonus would never be offered again.
    if (!at_salon_) return;
    endSalon();
    pay(kBonusCoins);
}

void Lobby::pay(std::int32_t money) {
    if (notice_coin_earn) notice_coin_earn->text.clear();
    if (Control_level::Instance) Control_level::Instance->updateCoin(money);
}

void Lobby::CreateEffectCoin(std::int32_t money) {
    if (pn_effect_coin)
        for (Transform* child : pn_effect_coin->transform().children())
            scene().destroy(child->gameObject());
    if (notice_coin_earn) {
        notice_coin_earn->text = "+" + std::to_string(money);
        Transform& t = notice_coin_earn->transform();
        t.setLocalPosition({t.localPosition().x, 100, t.localPosition().z});
    }
    auto& tweens = engine().tweens();
    // The coins are paid as the last one heads for the counter, 0.4 s in. Paid on a call
    // of the lobby's own rather than on that coin's flight, so a coin cleared away early
    // never takes the payment with it.
    constexpr float kRise = 0.1f, kStagger = 0.05f;
    tweens.delayedCall(
        kStagger * (kFlyingCoins - 1) + 2 * kRise, [this, money] { pay(money); }, &gameObject());
    if (!pn_effect_coin || !pre_coin_2D) return;

    Transform& parent = pn_effect_coin->transform();
    const Vec3 end = endCoin ? endCoin->transform().localPosition() : Vec3::zero();
    for (int i = 0; i < kFlyingCoins; ++i) {
        const Vec3 at{-60.0f + 30.0f * static_cast<float>(i), 0, 0};
        GameObject& coin = scene().instantiate(pre_coin_2D, at, Quat::identity(), &parent);
        Transform& t = coin.transform();
        t.setLocalPosition(at);
        tweens.sequence(&coin)
            .appendInterval(kStagger * static_cast<float>(i))
            .append(tweens.localMoveY(t, 30, kRise))
            .append(tweens.localMoveY(t, 0, kRise))
            .append(tweens.localMove(t, end, 0.3f))
            .join(tweens.scale(t, Vec3::zero(), 0.3f));
    }
}

void Lobby::onTouchNewModeGame() {
    const Control_level* level = Control_level::Instance;
    if (!level || level->cur_level < kMinigameOpens) return;
    if (!NewModeMini) {
        if (MessageBox* box = MessageBox::Instance()) box->showMessage(kMinigameComing);
        return;
    }
    NewModeMini->setActive(true);
    if (EndGame) EndGame->setActive(false);
    gameObject().setActive(false);
}

}  // namespace game

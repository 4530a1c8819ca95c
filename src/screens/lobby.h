#pragma once

#include <cstdint>
#include <string>

#include "core/engine_types.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"

namespace game {

// The lobby's own offers: the bonus button, which about every 200 seconds gives a short
// hair-salon visit followed by 50 coins flying to the coin counter, and the entry of the
// find-the-baby minigame, open from level index 30 on.
class Lobby : public Behaviour {
  public:
    static inline Lobby* Instants = nullptr;
    static constexpr std::int32_t kBonusCoins = 50;
    static constexpr std::int32_t kMinigameOpens = 30;
    static constexpr int kFlyingCoins = 5;
    // Said by the minigame entry while the lobby has no minigame screen to show.
    static constexpr const char* kMinigameComing = "Find the baby is coming soon!";

    platform::SkeletonAnimation* minigame = nullptr;  // the hair-salon animation
    GameObject* pn_minigame = nullptr;                // the panel holding it
    GameObject* btn_ads = nullptr;                    // the bonus button
    // The minigame screen, shown in place of the lobby, and what it hides of the game.
    GameObject* NewModeMini = nullptr;
    GameObject* EndGame = nullptr;
    GameObject* pn_effect_coin = nullptr;  // parent of the flying coins
    Template pre_coin_2D;
    GameObject* endCoin = nullptr;  // where the coins land, in pn_effect_coin's frame
    platform::Text* notice_coin_earn = nullptr;
    // The baby at the salon wears what the lobby's baby wears.
    platform::SkeletonAnimation* baby_salon = nullptr;
    const platform::SkeletonAnimation* baby_lobby = nullptr;
    std::int32_t count_minigame = 0;  // 0: "hair_cut" next, 1: "hair_dry"

    ~Lobby() override;

    void awake() override;
    void update() override;
    void onDisable() override;

    void viewRewardMinigame();
    void onShowMinigameSuccess();
    void CreateEffectCoin(std::int32_t money);
    void onTouchNewModeGame();

    // A salon visit is on: its coins are still to come.
    bool atSalon() const { return at_salon_; }

  private:
    Routine AwaitComplete(float duration);
    // The visit over: the panel goes and the bonus button's cooldown starts.
    void endSalon();
    void pay(std::int32_t money);

    bool at_salon_ = false;
};

}  // namespace game

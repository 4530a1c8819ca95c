#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/engine_types.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace game {

// The find-the-baby minigame: a list of picture maps that open one after another, and the
// map screen where the map's baby hides in one place per rank. A map is played in the
// outfit its baby wears, so it opens only for a player who owns that outfit; otherwise the
// outfit shop opens. Each rank found pays coins, and finder tools won in the main game
// find the baby at once.
class Minigame : public Behaviour {
  public:
    static inline Minigame* Instants = nullptr;

    static constexpr int kRanks = 3;
    // Per map: the outfit the player must own, and the outfit its baby plays (the
    // animation named value + 1).
    static constexpr std::array<std::int32_t, 5> kMapOutfits = {0, 11, 13, 9, 8};
    static constexpr std::array<std::int32_t, 5> kMapBabies = {12, 11, 13, 9, 8};
    std::vector<std::int32_t> check_item_have{kMapOutfits.begin(), kMapOutfits.end()};
    std::vector<std::int32_t> baby_in_each_map{kMapBabies.begin(), kMapBabies.end()};
    std::int32_t coin_win_each_lvl = 50;

    GameObject* ingame = nullptr;  // the map screen; slides in from local x 3000
    GameObject* winUI = nullptr;
    GameObject* btn_back = nullptr;
    // Child i is map i's button, whose last child is its row of three stars.
    GameObject* list_item_lobby = nullptr;
    // Child i is map i; child r of a map is its baby's hiding place in rank r.
    GameObject* list_item_ingame = nullptr;
    GameObject* list_level = nullptr;             // the three rank markers
    std::string sf_item, sf_item_can;             // a map button's look: open, cleared
    platform::SkeletonAnimation* ske = nullptr;   // the guide: intro, then celebration
    platform::SkeletonAnimation* ske2 = nullptr;  // the guide waiting while the player looks
    platform::SkeletonAnimation* ske_baby_end = nullptr;
    platform::SkeletonAnimation* ske_baby_win = nullptr;
    std::int32_t lvl_join = 0;
    std::int32_t lvl_ingame = 0;
    std::int32_t Count_Tool = 0;
    GameObject* notice_tool = nullptr;
    platform::Text* lb_tool = nullptr;
    std::vector<std::int32_t> check_lvl_complete;

    // Where the minigame sits among the game's screens: leaving it shows the lobby and the
    // game's own screens again.
    GameObject* NewModeMini = nullptr;
    GameObject* EndGame = nullptr;
    GameObject* lobby = nullptr;

    Minigame() { Instants = this; }
    ~Minigame() override;

    void awake() override;
    void onEnable() override;
    void update() override;

    // Puts the minigame up in place of the lobby, and takes it down again.
    void OpenMinigame();
    void CloseMinigame();

    void onTouchItemLobby(int id);
    void onTouchBabyInGame();
    // A tap on the map away from the baby: the map gives a little shake, nothing is cleared.
    void onTouchMissInGame();
    void onTouchToolFind();
    void onTouchClickMoreCoin();
    void onSuccessMoreCoin();
    void onClickBackInGame();
    void ResetItemInList();

    // The rank being looked for has its baby on the map and not found yet.
    bool searching() const { return searching_; }
    // A finder tool won in the main game, saved at once.
    void addFinderTool();

  private:
    void animationStart();
    void animationWin();
    void saveCompleteMap();
    void CheckShowContentMiniGame();
    void CheckShowBabyInMap(GameObject& parent);
    void CheckShowNoticeLevel();
    Routine WaitShowWinUI();
    void readProgress();
    std::int32_t storedTools() const;
    bool ownsOutfit(int id) const;
    float screenHeight() const;
    void saveTools();

    bool searching_ = false;
};

}  // namespace game

#pragma once

#include <vector>

#include "core/engine_types.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"

namespace game {

// Offered at the start of a level now and then: two outfits or two houses not owned yet,
// the one the player picks granted for a rewarded advertisement.
class SuggestItemReward : public Behaviour {
  public:
    static inline SuggestItemReward* Instant = nullptr;

    // The two offers; child 0 shows a house, child 1 a baby.
    GameObject* item_0 = nullptr;
    GameObject* item_1 = nullptr;
    GameObject* btn_lose = nullptr;          // the decline button, shown after 3 s
    std::vector<std::string> list_sf_house;  // house pictures by house id

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    ~SuggestItemReward() override {
        if (Instant == this) Instant = nullptr;
    }

    // The player picks offer 0 or 1: a rewarded advertisement pays for it.
    void onTouchChose(int chose);
    void onShowRewardSugestSuccess();
    // The decline button: the panel goes and the board is open again.
    void onTouchLose();

  private:
    Routine showDecline();
    void present(GameObject* offer, int id);

    // Outfit 1 is the first free gift and the themed ones come with their families.
    std::vector<int> list_id_house = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<int> list_id_baby = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 19, 20};
    int type_suggest = -1;  // 1 outfits, 0 houses
    int save_item_0 = 0;
    int save_item_1 = 0;
    int save_chose = 0;
};

}  // namespace game

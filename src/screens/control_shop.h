#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/engine_types.h"
#include "core/item_codes.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class NoticeOpenWithLvl;

// The shop panel: outfits and houses in two tabs, each unlocked by two rewarded
// advertisements or drawn at random for coins, and chosen with a touch once owned.
class Control_shop : public Behaviour {
  public:
    static inline Control_shop* Instance = nullptr;

    // Ids the random unlock draws from, per tab: the first outfits and houses.
    static constexpr int kRandomOutfits = 7, kRandomHouses = 6;
    static constexpr const char* kNothingLeftToDraw =
        "Every item the draw can give is yours: unlock the others with two ads each";

    // Shop items in display order; each carries a NoticeOpenWithLvl naming its id, has its
    // advertisement cover as first child and its "n/2" label in a child "txt_count".
    std::vector<GameObject*> List_ob_baby, List_ob_house;
    GameObject* Ob_baby = nullptr;  // tab pages; each has its scroll view as first child
    GameObject* Ob_house = nullptr;
    // Tab buttons; child 0 is the chosen tab's look, child 1 the other's.
    platform::Image* btn_baby = nullptr;
    platform::Image* btn_house = nullptr;
    std::string sf_btn, sf_btn_s;         // tab sprites: chosen, not chosen
    std::string sf_item, sf_item_select;  // item backgrounds: normal, current choice
    GameObject* btnUnlockRandom = nullptr;
    GameObject* Btn_MoreCoin = nullptr;
    GameObject* item_halloween = nullptr;  // themed markers on owned themed items
    GameObject* item_noel = nullptr;
    GameObject* item_newyear = nullptr;
    GameObject* item_house_halloween = nullptr;
    GameObject* item_house_noel = nullptr;
    GameObject* item_house_newyear = nullptr;
    GameObject* notice_btn_baby = nullptr;  // tab badges, hidden once the tab is opened
    GameObject* notice_btn_house = nullptr;
    GameObject* popup_not_enough_coin = nullptr;
    platform::Text* txt_cost = nullptr;  // price of the next random unlock

    void awake() override;
    void onEnable() override;
    ~Control_shop() override;

    void onTouchTitle(int tab);
    void refresh_item_chose();
    void ChoseIdCar(int id);
    void ChoseIdHouse(int id);
    void onRewardShowCarSuccess();
    void onRewardShowHouseSuccess();
    void UnlockCarRandom();
    void ReceiveMoreCoin();
    void onReceiveMoreCoinSuccess();
    // Puts the insufficient-coins panel and its advertisement away.
    void CloseNotEnoughCoin();
    // The back key while the shop is open: it takes back its insufficient-coins panel, else
    // closes as its close button does; under the gift panel it waits for that panel's own
    // close. False when the shop is not open, so back goes on to the screen below.
    bool PressBack();
    void save_list_of_my();
    GameObject* FindBabyWithID(int id) const;
    GameObject* FindHouseWithID(int id) const;
    // A random owned item outside the themed families, whatever its level; -1 if none.
    int randonGetOneBabyItemInList();
    int randonGetOneHouseItemInList();

    int currentTab() const { return intab; }

  private:
    void choose(ItemKind kind, int id);
    void onRewardSuccess(ItemKind kind);
    int randomOwned(ItemKind kind);
    void refreshList(ItemKind kind, int chosen);
    void buttonSound();

    int intab = 0;
    bool one_reward = false;
    int save_item = 0, save_id = 0, save_id_chose = 0;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/engine_types.h"
#include "core/item_codes.h"
#include "level/level_records.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace platform {
struct Material;
}

namespace game {

// Owns the level counters, the coins and the owned items (each saved the moment it
// changes), both level files, and the choice of the record each level build uses.
class Control_level : public Behaviour {
  public:
    static inline Control_level* Instance = nullptr;

    platform::Signal<> level_loaded;               // a record was chosen and its board built
    platform::Signal<std::int32_t> coins_changed;  // the new balance

    std::int32_t cur_level = 0;
    std::int32_t cur_level_new_mode = 0;
    std::int32_t count_key = 0;
    std::int32_t cur_skin = 0;
    std::int32_t cur_house = 0;
    std::int32_t cur_coin = 0;
    std::int32_t num_buy = 0;
    std::int32_t is_rated = 0;
    std::vector<std::string> listMyCar;
    std::vector<std::string> listMyHouse;
    // House picture h * 3 + slot: house h at car slot slot's start point.
    std::vector<const platform::Material*> listSpriteHouse;
    std::int32_t maxlevel = 5;
    std::int32_t real_maxlevel = 5;
    std::int32_t real_maxlevel_newMode = 18;
    std::string jsonFile;       // normal-mode level file text
    std::string jsonFile_mode;  // second-mode level file text
    // Their records, as read when the files were checked.
    dataJson data_Map;
    dataJson_Mode data_Map_Mode;
    GameObject* popUpMilk = nullptr;
    GameObject* popUpFind = nullptr;
    std::int32_t is_show_pop_milk = 0;
    std::int32_t is_show_pop_find = 0;
    bool is_show_interstitial_first_fail = false;
    std::int32_t count_num_fail = 0;
    std::int32_t config_level_show_ads = 2;
    std::int32_t config_time_countdown_show_inter = 30;
    float count_time_countdown_inter = 0;
    bool start_countdown_show_inter = false;
    bool can_show_inter = false;
    std::string log_mode;
    GameObject* SuggestItem = nullptr;
    int cur_record = -1;  // index in its file of the record built last

    void awake() override;
    void start() override;
    void update() override;
    ~Control_level() override;

    void Load_Level();
    // The owned list of a kind: listMyCar for outfits, listMyHouse for houses.
    std::vector<std::string>& ownedList(ItemKind kind);
    const std::vector<std::string>& ownedList(ItemKind kind) const;
    // Gives an item at least `level` (its entry rewritten in place, or appended) and saves
    // both owned lists at once. Does not choose it.
    void grantItem(ItemKind kind, int id, int level = kOwnedLevel);
    // Makes an item the current outfit (cur_skin) or house (cur_house), stored at once.
    void chooseItem(ItemKind kind, int id);
    void updateCoin(std::int32_t coin);
    void ShowInterstitial();
    void ShowInterstitialGoHome();
    void ShowInterstitialWhenFail();
    void StopTimer() {}
    void checkShowPopUpRate() {}
    void checkShowPopUpRateFromOpenCar() {}

    // Puts away the windows a level load may open over the board (the reward suggestion,
    // the announcements): they belong to the level and go with it.
    void closeLoadWindows();
    // The record the current normal-mode level uses (the hint overlay reads it too).
    int normalRecordForCurrentLevel() const;

  private:
    Routine AwaitCreateLevel();
    void fillFreeCarLevels(const std::string& list);
    void loadSecondModeRecord();
    void loadNormalModeRecord();
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

namespace game {

// Process-wide state shared by the screens and the level flow. Nothing here is saved: it
// starts again at every launch.
class common {
  public:
    // Key names of the spin wheel's saved state.
    static inline std::string DataKey_SaveItemSpinHouse = "PipVale_SaveItemSpinHouse";
    static inline std::string DataKey_SaveItemSpinBaby = "PipVale_SaveItemSpinBaby";
    static inline std::string DataKey_SaveDayReceiveSpin = "PipVale_save_day_receive_gift";
    static inline std::string DataKey_SaveDayReceiveSpinReward =
        "PipVale_save_day_receive_gift_reward";
    static inline std::string DataKey_SaveSTT_Recived_Spin = "PipVale_SaveSTT_Recived_Spin";

    static inline bool canShowSuggest = true;
    static inline std::int32_t countLevelWin = 0;
    static inline std::int32_t maxLevelWinShowSuggest = 10;
    static inline bool isShowingAds = false;
    static inline bool ok_show_minigame = true;
    static inline std::int32_t save_item_spin_house = -1;
    static inline std::int32_t save_item_spin_baby = -1;
    static inline std::string skin_parent;

    // Analytics: an event without parameters, and one whose single parameter has the item
    // text as both name and value.
    static void LogAnalyticsEventLevel(const std::string& event_name);
    static void analyticsLogEvent(const std::string& event_name, const std::string& item);

    // Coin counts for display: digits grouped in threes by ",", and a short form with a
    // K, M or B suffix whose two decimals follow a "," (1500 gives "1,50K").
    static std::string FormatMoney(float value);
    static std::string FormatMoneyK(float value);

    // Back to the launch values (a new game session in the same process, and tests).
    static void resetForLaunch();
};

}  // namespace game

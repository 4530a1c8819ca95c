/*
 * Names the saved values and holds the text that stands in for some of them when absent. The
 * quoted text, not the constant's name, identifies a value in the store, so changing it leaves
 * data saved under the old text unread. Prefixes differ in case and some keys have none, so a key
 * cannot be built from a common prefix.
 */
#pragma once

#include <string_view>

namespace game::keys {

// Every saved value and the value read when it is absent.
inline constexpr std::string_view cur_level = "Pip_vale_cur_level";
inline constexpr std::string_view cur_level_new_mode = "Pip_vale_cur_level_new_mode";
inline constexpr std::string_view coin = "Pip_vale_coin";
inline constexpr std::string_view cur_skin = "Pip_vale_cur_skin";
inline constexpr std::string_view cur_house = "Pip_vale_cur_house";
inline constexpr std::string_view my_baby = "Pip_vale_my_baby";
inline constexpr std::string_view my_house = "Pip_vale_my_house";
inline constexpr std::string_view count_buy = "Pip_vale_count_buy";
inline constexpr std::string_view cur_key = "Pip_vale_cur_key";
inline constexpr std::string_view rate = "Pip_vale_rate";
inline constexpr std::string_view show_popup_milk = "Pip_vale_show_popup_milk";
inline constexpr std::string_view show_popup_find = "Pip_vale_show_popup_find";
inline constexpr std::string_view vibration = "Pip_vale_vibration";
inline constexpr std::string_view config_level_show_inter = "config_level_show_inter";
inline constexpr std::string_view config_time_countdown_show_inter =
    "config_time_countdown_show_inter";
inline constexpr std::string_view config_level_show_popup_free = "config_level_show_popup_free";
// The player's answer on personalised advertisements: 1 allowed, 0 declined.
inline constexpr std::string_view ad_consent = "Pip_vale_ad_consent";
inline constexpr std::string_view tool_find = "Pip_Vale_Tool_Find";
inline constexpr std::string_view minigame_complete = "Pip_Vale_minigame_complete";

// One number per map, in the form readMinigameProgress takes. Read for five maps it reports no
// problem; another map count would be reported as a mismatch.
inline constexpr std::string_view minigame_complete_absent = "0,0,0,0,0";
// The same text as kStartingItemList, so an absent list and an unreadable one start alike; change
// both together.
inline constexpr std::string_view my_items_absent = "0_2";
inline constexpr std::string_view popup_free_builtin = "5,10,15,20,25,30,35,40,45,50,55";

}  // namespace game::keys

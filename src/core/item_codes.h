#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// An owned outfit or house: item id and unlock level, stored as "id_level".
struct ItemCode {
    int id = 0;
    int level = 0;
};

std::optional<ItemCode> parseItemCode(std::string_view code);
std::string formatItemCode(ItemCode code);

// Owned lists are stored as their codes joined by ",", never empty.
inline constexpr std::string_view kStartingItemList = "0_2";
std::vector<std::string> readItemList(std::string_view stored);
std::string writeItemList(const std::vector<std::string>& codes);

}  // namespace game

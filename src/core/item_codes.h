#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// An owned outfit or house: item id and unlock level, stored as "id_level".
// Level 1 is half unlocked (one of the two shop advertisements watched), 2 is owned.
struct ItemCode {
    int id = 0;
    int level = 0;
};

// The two collections; the numbers are the kind codes gifts and rewards carry.
enum class ItemKind { Outfit = 0, House = 1 };
inline constexpr int kOutfitCount = 21;  // ids 0..20
inline constexpr int kHouseCount = 15;   // ids 0..14
inline constexpr int kOwnedLevel = 2;
int itemCount(ItemKind kind);

std::optional<ItemCode> parseItemCode(std::string_view code);
std::string formatItemCode(ItemCode code);

// Owned lists are stored as their codes joined by ",", never empty.
inline constexpr std::string_view kStartingItemList = "0_2";
std::vector<std::string> readItemList(std::string_view stored);
std::string writeItemList(const std::vector<std::string>& codes);

// A stored list as it can be played: the readable codes with ids in 0..count-1, each id
// once (the highest level wins, kept at its first place), and what was left out, so the
// loader can log it. A list with nothing readable is the starting list.
struct OwnedListRead {
    std::vector<std::string> codes;
    std::vector<std::string> skipped;
};
OwnedListRead readOwnedList(std::string_view stored, int count);

// Position of the entry for `id` in an owned list, if any.
std::optional<std::size_t> findItem(const std::vector<std::string>& owned, int id);
// The level of `id` in an owned list; 0 when it is not there.
int itemLevel(const std::vector<std::string>& owned, int id);
// The ids of `ids` that `owned` does not hold at the owned level, in their order.
std::vector<int> notOwned(const std::vector<int>& ids, const std::vector<std::string>& owned);
// Gives `id` at least `level`: its entry is rewritten in place, or appended when there is
// none. A level is never lowered. True when the list changed.
bool raiseItem(std::vector<std::string>& owned, int id, int level);

}  // namespace game

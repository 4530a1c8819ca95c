/*
 * Compares the running game with its rules and with its store, and returns one line of text for
 * each mismatch. Small helpers test a list, a range or a stored value and append to a shared
 * vector, so one broken rule does not hide the next. Nothing is remembered between calls, so a
 * lasting mismatch is found every time.
 */
#include "soak_checks.h"

#include <limits>
#include <set>
#include <type_traits>

#include "core/item_codes.h"
#include "core/minigame_progress.h"
#include "core/store_keys.h"
#include "level/control_level.h"
#include "screens/minigame.h"

namespace app {

namespace {

using game::ItemKind;

// An empty list is broken too. An entry must parse, have an id below the kind's item count and a
// level from 1 to kOwnedLevel; only entries that pass are tested for duplicates.
void checkOwned(const std::vector<std::string>& owned, ItemKind kind, const char* name,
                std::vector<std::string>& broken) {
    std::set<int> seen;
    if (owned.empty()) broken.push_back(std::string(name) + " is empty");
    for (const std::string& code : owned) {
        auto item = game::parseItemCode(code);
        if (!item || item->id < 0 || item->id >= game::itemCount(kind) || item->level < 1 ||
            item->level > game::kOwnedLevel)
            broken.push_back(std::string(name) + " holds \"" + code + "\"");
        else if (!seen.insert(item->id).second)
            broken.push_back(std::string(name) + " holds id " + std::to_string(item->id) +
                             " twice: " + game::writeItemList(owned));
    }
}

// Both bounds are allowed values. The wide type takes the 32-bit counters and their largest limit
// unchanged.
void inRange(const char* name, long long value, long long low, long long high,
             std::vector<std::string>& broken) {
    if (value < low || value > high)
        broken.push_back(std::string(name) + " is " + std::to_string(value) + ", outside " +
                         std::to_string(low) + ".." + std::to_string(high));
}

template <class T>
void stored(std::string_view key, const T& in_store, const T& in_game,
            std::vector<std::string>& broken) {
    // Both sides share one type, so lists are compared in their written text form, where a
    // different order of items is a mismatch as well.
    if (in_store == in_game) return;
    auto shown = [](const T& v) {
        // Chosen at compile time, as std::to_string has no overload for strings; the quotes make
        // an empty text visible in the message.
        if constexpr (std::is_same_v<T, std::string>)
            return "\"" + v + "\"";
        else
            return std::to_string(v);
    };
    broken.push_back("the store holds " + shown(in_store) + " under " + std::string(key) +
                     ", the game " + shown(in_game));
}

}  // namespace

std::vector<std::string> brokenState(HeadlessGame& game) {
    std::vector<std::string> broken;
    const game::Control_level& level = *game.scene().level;
    checkOwned(level.listMyCar, ItemKind::Outfit, "the owned outfits", broken);
    checkOwned(level.listMyHouse, ItemKind::House, "the owned houses", broken);
    // Counters start at zero, so the last allowed value is one less than the number of levels.
    inRange("the normal-mode counter", level.cur_level, 0, level.maxlevel - 1, broken);
    inRange("the second-mode counter", level.cur_level_new_mode, 0, level.real_maxlevel_newMode - 1,
            broken);
    inRange("the chest keys", level.count_key, 0, 3, broken);
    inRange("the random unlocks bought", level.num_buy, 0, std::numeric_limits<std::int32_t>::max(),
            broken);
    inRange("the chosen outfit", level.cur_skin, 0, game::kOutfitCount - 1, broken);
    inRange("the chosen house", level.cur_house, 0, game::kHouseCount - 1, broken);

    const platform::KeyValueStore& store = game.store();
    namespace keys = game::keys;
    // A key not yet stored reads as 0, which agrees with a counter still at 0 and differs from one
    // that moved without being saved.
    stored(keys::coin, store.getInt(keys::coin, 0), level.cur_coin, broken);
    stored(keys::cur_level, store.getInt(keys::cur_level, 0), level.cur_level, broken);
    stored(keys::cur_level_new_mode, store.getInt(keys::cur_level_new_mode, 0),
           level.cur_level_new_mode, broken);
    stored(keys::cur_key, store.getInt(keys::cur_key, 0), level.count_key, broken);
    stored(keys::count_buy, store.getInt(keys::count_buy, 0), level.num_buy, broken);
    stored(keys::cur_skin, store.getInt(keys::cur_skin, 0), level.cur_skin, broken);
    stored(keys::cur_house, store.getInt(keys::cur_house, 0), level.cur_house, broken);
    // For the lists the fallback is my_items_absent rather than an empty text, so with no key
    // stored the game must hold exactly that list.
    stored(keys::my_baby, store.getString(keys::my_baby, keys::my_items_absent),
           game::writeItemList(level.listMyCar), broken);
    stored(keys::my_house, store.getString(keys::my_house, keys::my_items_absent),
           game::writeItemList(level.listMyHouse), broken);

    // The minigame reads its progress as it first opens.
    if (const game::Minigame* minigame = game::Minigame::Instants;
        minigame && !minigame->check_lvl_complete.empty()) {
        inRange("the finder tools", minigame->Count_Tool, 0,
                std::numeric_limits<std::int32_t>::max(), broken);
        for (std::int32_t rank : minigame->check_lvl_complete)
            inRange("a minigame map's rank", rank, 0, game::Minigame::kRanks, broken);
        stored(keys::tool_find, store.getInt(keys::tool_find, 0), minigame->Count_Tool, broken);
        stored(keys::minigame_complete,
               store.getString(keys::minigame_complete, keys::minigame_complete_absent),
               game::writeMinigameProgress(minigame->check_lvl_complete), broken);
    }
    return broken;
}

}  // namespace app

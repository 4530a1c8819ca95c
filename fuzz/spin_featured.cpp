// The featured house and outfit of the daily wheel and the stored values it opens with.
// Lines "key=value" fill the store: "house" and "baby" the featured ids, "segment" the next
// segment, "day" and "ad_day" the days of the last spins (a value opening with a quote is
// stored as text); "my_house" and "my_baby" are the owned lists. Whatever they hold, the
// wheel features only items the player does not own, or nothing once all are owned, keeps
// what it features in the store, and lands on one of its segments.
#include <algorithm>
#include <string>

#include "core/common.h"
#include "core/item_codes.h"
#include "core/text.h"
#include "fuzz_support.h"
#include "level/control_level.h"
#include "wheel.h"

namespace {

// 2026-12-26 12:00 UTC, a day the wheel offers a spin on.
constexpr std::string_view kReply = R"({"unixtime":1798286400})";

void checkFeatured(const fuzz::Wheel& wheel, game::ItemKind kind, std::int32_t id,
                   const std::string& key, const std::vector<std::int32_t>& candidates,
                   const std::vector<std::string>& owned) {
    const char* what = kind == game::ItemKind::House ? "house" : "outfit";
    if (wheel.store->getInt(key, -1) != id)
        fuzz::fail(std::string("the featured ") + what + " is not kept in the store");
    const bool any_open = std::any_of(candidates.begin(), candidates.end(), [&](int v) {
        return game::itemLevel(owned, v - 1) < game::kOwnedLevel;
    });
    if (id == game::Control_spin::kNothingToFeature) {
        if (any_open) fuzz::fail(std::string("no ") + what + " is featured though one is free");
        return;
    }
    // A stored id outside the candidates but naming a real item is kept: it can still be won.
    if (id < 0 || id >= game::itemCount(kind))
        fuzz::fail(std::string("the featured ") + what + " " + std::to_string(id) +
                   " names no item");
    if (game::itemLevel(owned, id) >= game::kOwnedLevel)
        fuzz::fail(std::string("the owned ") + what + " " + std::to_string(id) + " is featured");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Wheel wheel;
    static game::Control_level level;
    game::Control_level::Instance = &level;
    const std::string keys[] = {
        game::common::DataKey_SaveItemSpinHouse, game::common::DataKey_SaveItemSpinBaby,
        game::common::DataKey_SaveSTT_Recived_Spin, game::common::DataKey_SaveDayReceiveSpin,
        game::common::DataKey_SaveDayReceiveSpinReward};
    const std::string names[] = {"house", "baby", "segment", "day", "ad_day"};
    std::string error;
    wheel.store = platform::KeyValueStore::open(":memory:", &error);
    if (!wheel.store) fuzz::fail("no store: " + error);
    wheel.engine.setStore(wheel.store.get());
    level.listMyHouse = {std::string(game::kStartingItemList)};
    level.listMyCar = {std::string(game::kStartingItemList)};
    for (const std::string& line : game::split(fuzz::text(data, size), '\n')) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = line.substr(0, eq), value = line.substr(eq + 1);
        if (name == "my_house")
            level.listMyHouse = game::readOwnedList(value, game::kHouseCount).codes;
        else if (name == "my_baby")
            level.listMyCar = game::readOwnedList(value, game::kOutfitCount).codes;
        for (size_t i = 0; i < std::size(names); ++i) {
            if (name != names[i]) continue;
            if (auto number = game::parseInt(value); number && !value.starts_with('"'))
                wheel.store->setInt(keys[i], *number);
            else
                wheel.store->setString(keys[i], value.starts_with('"') ? value.substr(1) : value);
        }
    }
    const std::string offer = wheel.open(kReply);
    if (offer == "waiting" || offer == "no date")
        fuzz::fail("a usable time offers \"" + offer + "\"");
    const game::Control_spin& spin = *wheel.spin;
    if (spin.segment() < 0 || spin.segment() >= static_cast<int>(spin.list_reward.size()))
        fuzz::fail("the wheel is set to land on segment " + std::to_string(spin.segment()));
    checkFeatured(wheel, game::ItemKind::House, game::common::save_item_spin_house, keys[0],
                  spin.list_id_house, level.listMyHouse);
    checkFeatured(wheel, game::ItemKind::Outfit, game::common::save_item_spin_baby, keys[1],
                  spin.list_baby_ani, level.listMyCar);
    return 0;
}

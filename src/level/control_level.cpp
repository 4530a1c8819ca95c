/*
 * Keeps the player's saved progress in memory and turns the current level number into a built
 * board. The saved counters and owned lists are read in awake; start then applies stored settings
 * and launches a routine that asks for remote ones half a second later. Load_Level picks a record
 * from the file of the current mode, cuts its texts into capped lists and passes them to
 * GameController, then emits level_loaded. It therefore needs awake to have run and the level
 * records to be filled in. Beside this, a timer in update decides when can_show_inter turns true,
 * and coins and choices are written to the store as they change.
 */
#include "level/control_level.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/board_grid.h"
#include "core/common.h"
#include "core/content_limits.h"
#include "core/item_codes.h"
#include "core/level_number.h"
#include "core/store_keys.h"
#include "core/text.h"
#include "level/game_controller.h"
#include "level/level_index.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/loop/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_store.h"
#include "screens/control_ui.h"
#include "services/advertisements.h"
#include "services/remote_config.h"

namespace game {

namespace {

// Lists that an empty text leaves empty rather than holding one empty piece.
std::vector<std::string> splitOrEmpty(const std::string& text, char separator) {
    if (text.empty()) return {};
    return split(text, separator);
}

// Cuts a record's texts into lists and has the controller build the board from them. Obstacle
// codes, keys, switches and doors may be missing from a level, so their empty texts must give no
// entries at all. Without a controller nothing is built.
template <class Record>
void splitAndGenerate(const Record& r, bool with_needs) {
    GameController* gc = GameController::Instants;
    if (!gc) return;
    using namespace content_limits;
    // The record's name comes from boardRecord, which pickRecord sets, so a record has to be
    // picked before it is cut. Each list is taken by value, leaving the record itself uncut for
    // the next load.
    auto cut = [record = boardRecord()](std::vector<std::string> list, size_t limit,
                                        const char* field) {
        capEntries(list, limit, record, field);
        return list;
    };
    // Lists that describe the same thing share one limit, so that entry i of one still belongs to
    // entry i of the other after capping; cars, their turns, start cells and finishes all use
    // kPerCar, for example.
    auto car = cut(split(r.car, ','), kPerCar, "car");
    auto rot_car = cut(split(r.rot_car, ','), kPerCar, "rot_car");
    auto mapcar = cut(split(r.mapcar, '/'), kPerCar, "mapcar");
    auto mapfinish = cut(split(r.mapfinish, '/'), kPerCar, "mapfinish");
    auto enemy = cut(splitOrEmpty(r.enemy, ','), kObstacles, "enemy");
    auto mapenemy = cut(split(r.mapenemy, '/'), kObstacles, "mapenemy");
    auto enemymove = cut(split(r.enemymove, '/'), kObstacles, "enemymove");
    auto itemearn = cut(splitOrEmpty(r.itemearn, '_'), kKeys, "itemearn");
    auto mapitem = cut(split(r.mapitem, '/'), kKeys, "mapitem");
    auto mapswitch = cut(splitOrEmpty(r.mapswitch, '/'), kSwitches, "mapswitch");
    auto mapdoor = cut(splitOrEmpty(r.mapdoor, ';'), kSwitches, "mapdoor");
    if (!with_needs) {
        gc->genarationLevel(car, rot_car, mapcar, mapfinish, enemy, mapenemy, enemymove, itemearn,
                            mapitem, mapswitch, mapdoor, r.tutorial);
        return;
    }
    // The template is compiled for both record types, and this test lets it compile for one that
    // has no item_need. The needs are passed by address, and their null defaults in
    // genarationLevel stand for a level without any.
    if constexpr (requires { r.item_need; }) {
        auto item_need = cut(split(r.item_need, '/'), kPerCar, "item_need");
        auto mapitem_need = cut(split(r.mapitem_need, '/'), kPerCar, "mapitem_need");
        gc->genarationLevel(car, rot_car, mapcar, mapfinish, enemy, mapenemy, enemymove, itemearn,
                            mapitem, mapswitch, mapdoor, r.tutorial, &item_need, &mapitem_need);
    }
}

// The record at `index`, or the file's last one (with an error line) when a saved counter
// points past the file; none for an empty file.
template <class Record>
const Record* pickRecord(const std::vector<Record>& records, int index, const char* file,
                         int& picked) {
    if (records.empty()) {
        platform::log::error(std::string(file) + " has no level records");
        return nullptr;
    }
    // Only the upper end is checked, so index must not be negative; the callers work it out from a
    // counter clamped to 0. In a file of 10 records, index 12 plays record 9.
    if (index >= static_cast<int>(records.size())) {
        platform::log::error(std::string(file) + " has no record " + std::to_string(index) +
                             "; playing its last record");
        index = static_cast<int>(records.size()) - 1;
    }
    // Names the record for later content messages, such as "normal.json[9]". This and picked
    // change only when a record is found, so an empty file leaves cur_record at the board built
    // last.
    setBoardRecord(std::string(file) + "[" + std::to_string(index) + "]");
    picked = index;
    return &records[static_cast<size_t>(index)];
}

// Reads a stored owned list, leaving out what cannot be played. The stored text is left as
// it is until the list next changes, so a skipped piece costs nothing before then.
std::vector<std::string> loadOwnedList(platform::KeyValueStore& store, std::string_view key,
                                       ItemKind kind) {
    // A list that was never stored reads as my_items_absent and goes through the same checks as a
    // saved one.
    std::string stored = store.getString(key, keys::my_items_absent);
    OwnedListRead read = readOwnedList(stored, itemCount(kind));
    if (!read.skipped.empty())
        platform::log::warning(std::string(key) + " \"" + platform::log::excerpt(stored, 200) +
                               "\": skipped \"" + join(read.skipped, "\", \"") + "\"; playing " +
                               writeItemList(read.codes));
    return read.codes;
}

}  // namespace

void Control_level::awake() {
    auto& store = engine().store();
    is_show_pop_milk = store.getInt(keys::show_popup_milk, 0);
    is_show_pop_find = store.getInt(keys::show_popup_find, 0);
    Instance = this;
    cur_level = store.getInt(keys::cur_level, 0);
    cur_level_new_mode = store.getInt(keys::cur_level_new_mode, 0);
    count_key = store.getInt(keys::cur_key, 0);
    cur_coin = store.getInt(keys::coin, 0);
    num_buy = store.getInt(keys::count_buy, 0);
    cur_skin = store.getInt(keys::cur_skin, 0);
    cur_house = store.getInt(keys::cur_house, 0);
    listMyCar = loadOwnedList(store, keys::my_baby, ItemKind::Outfit);
    listMyHouse = loadOwnedList(store, keys::my_house, ItemKind::House);
    is_rated = store.getInt(keys::rate, 0);
    // The interface may not exist yet at this point; the skin is handed over only if it does.
    if (Control_UI::Instance) Control_UI::Instance->id_select_car = cur_skin;
}

// Instance is cleared only if it still points here, so destroying an older object does not cut off
// a newer one that has taken its place.
Control_level::~Control_level() {
    if (Instance == this) Instance = nullptr;
}

void Control_level::start() {
    auto& store = engine().store();
    // A stored 0 is treated as nothing stored, which leaves the defaults from the class: level 2
    // here and 30 seconds below.
    if (int v = store.getInt(keys::config_level_show_inter, 0); v != 0) config_level_show_ads = v;
    if (int v = store.getInt(keys::config_time_countdown_show_inter, 0); v != 0)
        config_time_countdown_show_inter = v;
    // The built-in list replaces whatever an earlier session saved, so it applies until a remote
    // list arrives in AwaitCreateLevel.
    store.setString(keys::config_level_show_popup_free, keys::popup_free_builtin);
    std::string free_levels = store.getString(keys::config_level_show_popup_free, "");
    if (!free_levels.empty()) fillFreeCarLevels(free_levels);
    startRoutine(AwaitCreateLevel());
}

// Replaces the interface's list rather than adding to it, so it can run again when the remote text
// arrives. A bad piece costs only itself: "3,x,7" gives 3 and 7 and one error line. Without
// Control_UI the text is not read at all.
void Control_level::fillFreeCarLevels(const std::string& list) {
    Control_UI* ui = Control_UI::Instance;
    if (!ui) return;
    ui->lvl_free.clear();
    for (const auto& piece : split(list, ',')) {
        if (auto v = parseInt(piece))
            ui->lvl_free.push_back(*v);
        else
            platform::log::error("free-car level list: \"" + piece + "\" is not a level number");
    }
}

// The remote answers arrive through callbacks, in no set order with the rest of this routine. Each
// one updates the running value and stores it; the two numbers are read back by the next start.
// The callbacks hold this object's pointer, so it has to outlive the requests.
Routine Control_level::AwaitCreateLevel() {
    co_await WaitSeconds(0.5);
    if (init* remote = init::Instance()) {
        remote->GetValueRemoteAsync(
            std::string(keys::config_time_countdown_show_inter), [this](const ConfigValue& v) {
                config_time_countdown_show_inter = v.IntValue();
                engine().store().setInt(keys::config_time_countdown_show_inter,
                                        config_time_countdown_show_inter);
            });
        remote->GetValueRemoteAsync(
            std::string(keys::config_level_show_inter), [this](const ConfigValue& v) {
                // The stored threshold is one below the remote number: a remote 3 is kept as 2,
                // and the tests against it pass from cur_level 2 on.
                const std::int32_t level = v.IntValue();
                // The lowest counter has no level below it.
                config_level_show_ads =
                    level > std::numeric_limits<std::int32_t>::min() ? level - 1 : level;
                engine().store().setInt(keys::config_level_show_inter, config_level_show_ads);
            });
        remote->GetValueRemoteAsync(
            std::string(keys::config_level_show_popup_free), [this](const ConfigValue& v) {
                engine().store().setString(keys::config_level_show_popup_free, v.StringValue());
                fillFreeCarLevels(v.StringValue());
            });
    }
    GameController* gc = GameController::Instants;
    if (gc && !gc->pre_plane.empty() && gc->mapChange) {
        GameObject& plane = scene().instantiate(gc->pre_plane[0]);
        plane.transform().setParent(&gc->mapChange->transform(), true);
    }
    // Uses the threshold known at this moment. An answer that comes later does not repeat this
    // test, but Load_Level compares again on each load. Starting at or past the threshold allows
    // an ad straight away, with no first wait.
    if (cur_level >= config_level_show_ads) {
        start_countdown_show_inter = true;
        can_show_inter = true;
    }
}

// Time is counted only after the countdown has started and while no ad is allowed yet. Reaching
// the limit, 30 seconds by default, sets can_show_inter and so stops the counting; the total stays
// until ShowInterstitialWhenFail sets it back to 0.
void Control_level::update() {
    if (!start_countdown_show_inter || can_show_inter) return;
    count_time_countdown_inter += engine().time().deltaTime();
    if (count_time_countdown_inter >= static_cast<float>(config_time_countdown_show_inter))
        can_show_inter = true;
}

int Control_level::normalRecordForCurrentLevel() const {
    // A negative saved counter plays as level 0.
    return normalRecordIndex(std::max(0, cur_level), real_maxlevel);
}

// Resets what belongs to a single level, builds the board and only then tells the listeners. It
// does not advance the level counter, so whoever moves the player on must change cur_level or
// cur_level_new_mode before calling.
void Control_level::Load_Level() {
    is_show_interstitial_first_fail = false;
    count_num_fail = 0;
    GameController* gc = GameController::Instants;
    if (gc) gc->coin_each_level = 10;
    Control_UI* ui = Control_UI::Instance;
    if (ui) {
        if (ui->btn_refresh) ui->btn_refresh->setActive(true);
        if (ui->btn_next_level) ui->btn_next_level->setActive(true);
    }
    // Reaching the threshold during play starts the wait instead of allowing an ad at once, unlike
    // a session that begins there.
    if (!can_show_inter && cur_level >= config_level_show_ads) start_countdown_show_inter = true;
    // Each load counts toward the next reward suggestion until the limit is reached. The flag then
    // stays up, and the count stands still, until loadNormalModeRecord shows the window and clears
    // both.
    if (!common::canShowSuggest) {
        common::countLevelWin += 1;
        if (common::countLevelWin >= common::maxLevelWinShowSuggest) common::canShowSuggest = true;
    }
    // Without a controller the normal file is used; with one, any mode other than 0 takes the
    // second file.
    if (gc && gc->mode_game != 0)
        loadSecondModeRecord();
    else
        loadNormalModeRecord();
    if (ui && ui->Btn_changeskin) ui->Btn_changeskin->setActive(true);
    // Emitted last, so that listeners find the board and the level label already up to date.
    level_loaded.emit();
}

void Control_level::closeLoadWindows() {
    for (GameObject* window : {SuggestItem, popUpMilk, popUpFind})
        if (window) window->setActive(false);
}

void Control_level::loadSecondModeRecord() {
    log_mode = "milk_";
    int index = secondRecordIndex(std::max(0, cur_level_new_mode), real_maxlevel_newMode);
    if (const auto* record = pickRecord(data_Map_Mode.dataMap, index, "second.json", cur_record))
        splitAndGenerate(*record, true);
    if (Control_UI::Instance) Control_UI::Instance->UpdateDataUI(shownLevel(cur_level_new_mode));
}

void Control_level::loadNormalModeRecord() {
    log_mode = "nomal_";
    auto& store = engine().store();
    // Each announcement opens once per player, because its flag is stored as soon as it is due,
    // even if the window is not set. A player who is already at level 30 with neither flag stored
    // gets both windows in the same load.
    if (cur_level >= 30 && is_show_pop_find == 0) {
        if (popUpFind) popUpFind->setActive(true);
        is_show_pop_find = 1;
        store.setInt(keys::show_popup_find, 1);
    }
    if (cur_level >= 15 && is_show_pop_milk == 0) {
        if (popUpMilk) popUpMilk->setActive(true);
        is_show_pop_milk = 1;
        store.setInt(keys::show_popup_milk, 1);
    }
    // A suggestion that falls due below level 4 or in the second mode is not lost; it waits for
    // the first normal load from level 4 on. Clearing the count starts the next round.
    if (cur_level >= 4 && common::canShowSuggest) {
        if (SuggestItem) SuggestItem->setActive(true);
        common::canShowSuggest = false;
        common::countLevelWin = 0;
    }
    if (const auto* record =
            pickRecord(data_Map.dataMap, normalRecordForCurrentLevel(), "normal.json", cur_record))
        splitAndGenerate(*record, false);
    if (Control_UI::Instance) Control_UI::Instance->UpdateDataUI(shownLevel(cur_level));
}

void Control_level::updateCoin(std::int32_t coin) {
    // Saturate rather than wrap: a balance never turns negative through overflow.
    std::int64_t sum = static_cast<std::int64_t>(cur_coin) + coin;
    // The sum is made in 64 bits, so 2147483640 plus 100 is held at 2147483647. A negative amount
    // spends coins, and nothing here stops 5 minus 8 from being stored as -3, so the caller checks
    // the price first.
    cur_coin = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
    engine().store().setInt(keys::coin, cur_coin);
    coins_changed.emit(cur_coin);
}

// Neither can_show_inter nor the timer is looked at or reset here; that is up to the caller.
void Control_level::ShowInterstitial() {
    if (auto* ads = Advertisements::Instance()) ads->ShowInterstitialAd();
}

void Control_level::ShowInterstitialGoHome() {
    ShowInterstitial();
}

// Shows at most one ad per loaded level, at the first failure, since Load_Level clears the flag.
// It does not wait for can_show_inter, but it restarts the countdown, so a full period passes
// before update allows another.
void Control_level::ShowInterstitialWhenFail() {
    if (is_show_interstitial_first_fail || cur_level < config_level_show_ads) return;
    ShowInterstitial();
    count_time_countdown_inter = 0;
    can_show_inter = false;
    is_show_interstitial_first_fail = true;
}

std::vector<std::string>& Control_level::ownedList(ItemKind kind) {
    return kind == ItemKind::Outfit ? listMyCar : listMyHouse;
}

const std::vector<std::string>& Control_level::ownedList(ItemKind kind) const {
    return kind == ItemKind::Outfit ? listMyCar : listMyHouse;
}

void Control_level::grantItem(ItemKind kind, int id, int level) {
    // Valid ids run from 0 to itemCount - 1. Any other is logged and changes neither the list nor
    // the store.
    if (id < 0 || id >= itemCount(kind)) {
        platform::log::error("no item " + std::to_string(id) + " to grant");
        return;
    }
    raiseItem(ownedList(kind), id, level);
    // The writing is done by Control_UI; without it the raised entry is held in memory only.
    if (Control_UI::Instance) Control_UI::Instance->save_list_of_my();
}

// The id is stored as given, with no check of its range or of ownership, so callers pass an item
// the player has. The interface's own id_select_car is not touched here.
void Control_level::chooseItem(ItemKind kind, int id) {
    if (kind == ItemKind::Outfit) {
        cur_skin = id;
        engine().store().setInt(keys::cur_skin, id);
    } else {
        cur_house = id;
        engine().store().setInt(keys::cur_house, id);
    }
}

}  // namespace game

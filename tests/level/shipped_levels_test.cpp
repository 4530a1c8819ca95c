// The shipped level files, read the way the game splits them: every list is as long as the
// fields that index it, every cell lies on the grid, and no two levels are the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/map_cell.h"
#include "core/text.h"
#include "level/level_files.h"
#include "level/level_records.h"
#include "platform/json/record_reader.h"

namespace game {
namespace {

// split turns an empty text into one empty piece. This gives an empty list instead, for fields
// where empty means none.
std::vector<std::string> listOf(const std::string& text, char separator) {
    return text.empty() ? std::vector<std::string>{} : split(text, separator);
}

// A code may stand for several cells; it passes when the parser accepts it as a whole.
bool onGrid(const std::string& code) {
    return parseMapCellCode(code).has_value();
}

// One finding per broken rule, naming the record and the field.
class RecordCheck {
  public:
    RecordCheck(const char* file, size_t index)
        : where_(std::string(file) + "[" + std::to_string(index) + "]") {}

    // ADD_FAILURE does not stop the test, so one run reports every finding in every record.
    // Callers must therefore guard their own indexing after a failed check.
    void expect(bool ok, const std::string& field, const std::string& what) {
        if (!ok) ADD_FAILURE() << where_ << " " << field << ": " << what;
    }
    void cell(const std::string& code, const std::string& field) {
        expect(onGrid(code), field, "\"" + code + "\" is not a cell of the grid");
    }

  private:
    std::string where_;
};

// `items` counts the needed items that board generation places after everything else.
void checkCommon(const dataMap& r, size_t items, RecordCheck& check, std::vector<int>* cars_out) {
    // These lists use plain split, so an empty field counts as one empty entry and not as no cars.
    auto cars = split(r.car, ',');
    auto mapcar = split(r.mapcar, '/');
    auto mapfinish = split(r.mapfinish, '/');
    check.expect(mapcar.size() == cars.size(), "mapcar", "one start per car");
    check.expect(mapfinish.size() == cars.size(), "mapfinish", "one finish per car");
    check.expect(split(r.rot_car, ',').size() == cars.size(), "rot_car", "one rotation per car");
    std::set<int> seen;
    for (const auto& c : cars) {
        auto k = parseInt(c);
        // The slot is added to the set only once it is known to be in range. In "1,3,1" the last
        // entry fails because the insert finds 1 already there.
        check.expect(k && *k >= 0 && *k <= 3 && seen.insert(*k).second, "car",
                     "\"" + c + "\" is not a distinct car slot 0 to 3");
        // Slots out of range are passed on too; the hint check below copes with them.
        if (k) cars_out->push_back(*k);
    }
    for (const auto& c : mapcar) check.cell(c, "mapcar");
    for (const auto& c : mapfinish) check.cell(c, "mapfinish");

    auto enemy = listOf(r.enemy, ',');
    // Like the game: an empty obstacle list is no obstacles, but the lists it indexes are split
    // as they stand, so one obstacle without a move still has its one empty move entry.
    auto mapenemy = enemy.empty() ? listOf(r.mapenemy, '/') : split(r.mapenemy, '/');
    auto enemymove = enemy.empty() ? listOf(r.enemymove, '/') : split(r.enemymove, '/');
    check.expect(mapenemy.size() == enemy.size(), "mapenemy", "one start per obstacle");
    check.expect(enemymove.size() == enemy.size(), "enemymove", "one entry per obstacle");
    // The lists may differ in length, which is already reported above, so each index is checked
    // before use and the loop can go on.
    for (size_t i = 0; i < enemy.size(); ++i) {
        auto code = parseInt(enemy[i]);
        check.expect(code && *code >= 0 && *code <= 9, "enemy", "\"" + enemy[i] + "\" is no code");
        if (i < mapenemy.size()) check.cell(mapenemy[i], "mapenemy");
        if (!code || i >= enemymove.size()) continue;
        // Codes 1, 6, 7 and 8 need a valid cell in their move entry, and 9 needs a list of
        // waypoints. For the other codes the entry is only counted.
        if (*code == 1 || (*code >= 6 && *code <= 8)) check.cell(enemymove[i], "enemymove");
        if (*code == 9)
            for (const auto& waypoint : split(enemymove[i], ','))
                check.expect(onGrid(waypoint) && parseMapCellCode(waypoint)->size() == 1,
                             "enemymove", "thief waypoint \"" + waypoint + "\" is not one cell");
    }

    auto keys = listOf(r.itemearn, '_');
    auto mapitem = listOf(r.mapitem, '/');
    check.expect(mapitem.size() == keys.size(), "mapitem", "one cell per key");
    // Comparing the optional directly also rejects text that is not a number, since an empty
    // optional equals neither 0 nor 1.
    for (const auto& k : keys) check.expect(parseInt(k) == 0 || parseInt(k) == 1, "itemearn", k);
    for (const auto& c : mapitem) check.cell(c, "mapitem");

    auto switches = listOf(r.mapswitch, '/');
    // Semicolons separate the switches, slashes the doors of one switch, and a dot the kind from
    // the cell. A field of the form "a/b;c" therefore needs two switches and adds three doors to
    // the count.
    auto doors = listOf(r.mapdoor, ';');
    check.expect(doors.size() == switches.size(), "mapdoor", "one door list per switch");
    for (const auto& c : switches) check.cell(c, "mapswitch");
    size_t door_count = 0;
    for (const auto& list : doors)
        for (const auto& door : listOf(list, '/')) {
            ++door_count;
            auto pieces = split(door, '.');
            check.expect(pieces.size() == 2 && parseInt(pieces[0]) == 0, "mapdoor",
                         "\"" + door + "\" is not kind.cell");
            if (pieces.size() == 2) check.cell(pieces[1], "mapdoor");
        }

    auto tutorial = split(r.tutorial, '_');
    bool hand = tutorial.size() == 1 && (tutorial[0] == "0" || tutorial[0] == "1");
    // In "2_0_3.5" the 0 is the index of the object to zoom on and 3.5 the size. A size that
    // cannot be read becomes 0 and fails together with zero and negative ones.
    bool zoom = tutorial.size() == 3 && tutorial[0] == "2" && parseInt(tutorial[1]) &&
                parseNumber(tutorial[2]).value_or(0) > 0;
    check.expect(hand || zoom, "tutorial", "\"" + r.tutorial + "\" is not 0, 1 or 2_i_size");
    if (zoom) {
        // The index runs over everything the board places. With three obstacles, one key and
        // nothing else the total is 4, so 0 to 3 are valid. A negative index becomes a huge
        // unsigned number in the comparison and fails as well.
        size_t placed = enemy.size() + keys.size() + switches.size() + door_count + items;
        check.expect(static_cast<size_t>(*parseInt(tutorial[1])) < placed, "tutorial",
                     "zooms on a placed object that does not exist");
    }

    auto hint = split(r.hint, '/');
    // Hints are found by slot number, not by position in the car list. Cars "1,3" need at least
    // four hint entries, with those at 1 and 3 filled; the others may be empty.
    for (int k : *cars_out) {
        // A negative slot turns into a huge unsigned value here, so the size test stops it before
        // it is used as an index.
        bool has = static_cast<size_t>(k) < hint.size() && !hint[static_cast<size_t>(k)].empty();
        check.expect(has, "hint", "no solution for car " + std::to_string(k));
        if (!has) continue;
        for (const auto& point : split(hint[static_cast<size_t>(k)], ',')) {
            auto xz = split(point, '_');
            check.expect(xz.size() == 2 && parseNumber(xz[0]) && parseNumber(xz[1]), "hint",
                         "\"" + point + "\" is not x_z");
        }
    }
}

void checkNeeds(const dataMap_Mode& r, const std::vector<int>& cars, RecordCheck& check) {
    auto needs = split(r.item_need, '/');
    auto cells = split(r.mapitem_need, '/');
    check.expect(cells.size() == needs.size(), "mapitem_need", "one cell list per baby");
    // The position in both lists is the baby's number, which is also its car slot. The loop ends
    // with the shorter list, as a difference in length has already been reported.
    for (size_t b = 0; b < needs.size() && b < cells.size(); ++b) {
        // An empty entry is a baby without needs. In "0_1//2" baby 0 needs items 0 and 1, baby 1
        // needs nothing and baby 2 needs item 2, so slots 0 and 2 must have cars.
        if (needs[b].empty()) continue;
        bool baby_here = std::find(cars.begin(), cars.end(), static_cast<int>(b)) != cars.end();
        check.expect(baby_here, "item_need", "baby " + std::to_string(b) + " has no car");
        auto types = split(needs[b], '_');
        auto at = split(cells[b], ',');
        check.expect(types.size() <= 3, "item_need", "more than three needs");
        check.expect(at.size() == types.size(), "mapitem_need", "one cell per need");
        for (const auto& t : types) {
            auto code = parseInt(t);
            check.expect(code && *code >= 0 && *code <= 2, "item_need", "\"" + t + "\" is no item");
        }
        for (const auto& c : at) check.cell(c, "mapitem_need");
    }
}

// Everything but the id: two levels that differ only in their number are the same level.
std::string layout(const dataMap& r) {
    // The hint and rot_car are left out too, so records that differ only there count as the same
    // level. The bars keep the fields apart: without them "ab" and "c" would join to the same text
    // as "a" and "bc".
    return r.tutorial + "|" + r.car + "|" + r.mapcar + "|" + r.mapfinish + "|" + r.enemy + "|" +
           r.mapenemy + "|" + r.enemymove + "|" + r.itemearn + "|" + r.mapitem + "|" + r.mapswitch +
           "|" + r.mapdoor;
}

template <class Json>
Json readShipped(const std::string& text, const char* name) {
    // If parsing fails, this is returned with nothing read into it, and the caller's checks for an
    // empty dataMap fail too.
    Json json;
    std::string error;
    auto reader = platform::JsonReader::parse(text, &error);
    EXPECT_TRUE(reader) << name << ": " << error;
    if (reader) reader->read(json, name);
    return json;
}

TEST(ShippedLevelFilesTest, EveryRecordIsWellFormedAndNoTwoAreAlike) {
    std::string error;
    auto texts = readLevelFiles(defaultLevelDirectory(), &error);
    ASSERT_TRUE(texts) << error;
    auto normal = readShipped<dataJson>(texts->normal, "normal.json");
    auto second = readShipped<dataJson_Mode>(texts->second, "second.json");
    EXPECT_FALSE(normal.dataMap.empty());
    EXPECT_FALSE(second.dataMap.empty());

    std::set<std::string> layouts;
    for (size_t i = 0; i < normal.dataMap.size(); ++i) {
        RecordCheck check("normal.json", i);
        std::vector<int> cars;
        checkCommon(normal.dataMap[i], 0, check, &cars);
        check.expect(layouts.insert(layout(normal.dataMap[i])).second, "layout",
                     "same as an earlier level");
    }
    // Repeats are looked for within one file, not between the two modes.
    layouts.clear();
    for (size_t i = 0; i < second.dataMap.size(); ++i) {
        RecordCheck check("second.json", i);
        std::vector<int> cars;
        const auto& r = second.dataMap[i];
        size_t items = 0;
        // Adds up the cells of all babies: "a,b//c" gives 3. listOf makes an empty list add
        // nothing, where split would add one and let a zoom index pass that is too high.
        for (const auto& list : split(r.mapitem_need, '/')) items += listOf(list, ',').size();
        // This call fills cars, which checkNeeds relies on, so it has to come first.
        checkCommon(r, items, check, &cars);
        checkNeeds(r, cars, check);
        // The needs belong to the level here: the same board with other items, or with items in
        // other cells, is a different level.
        check.expect(layouts.insert(layout(r) + "|" + r.item_need + "|" + r.mapitem_need).second,
                     "layout", "same as an earlier level");
    }
}

}  // namespace
}  // namespace game

/*
 * Feeds the game faulty or overlong level records and checks that the board is still built from
 * what remains, with a log line for what was dropped. The first suite breaks one element per
 * record, the second overfills the lists, and a separate test pins the exact text of the line by
 * calling reportContentError() without a game. The last test checks that an unusable zoom leaves
 * the view as it was. In the tests that start a level, the store has to be filled before launch(),
 * because it decides which record is built.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/content_error.h"
#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "level/test_game.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "screens/control_ui.h"

namespace game::testkit {
namespace {

// One faulty element in a record of tests/fixtures/levels/bad_content, and what the board
// still holds once that element is skipped.
struct Fault {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    // 0 builds from normal.json; the other mode in use, 1, builds from second.json.
    int mode;
    int record;
    const char* field;
    // The text the log line must quote, which need not be the raw entry: too few start cells are
    // told as "1 entries".
    const char* value;
    // Whether each car is active, by car slot.
    std::vector<bool> cars;
    std::vector<std::string> placed;
};

class ContentErrorTest : public TestGame, public ::testing::WithParamInterface<Fault> {};

TEST_P(ContentErrorTest, LogsOneLineNamingRecordFieldAndValueAndBuildsTheRest) {
    const Fault& f = GetParam();
    // In mode 0 the record is chosen by cur_level. In the other mode it is chosen by
    // cur_level_new_mode, while cur_level is held at 14.
    if (f.mode == 0) {
        store_->setInt(keys::cur_level, f.record);
    } else {
        store_->setInt(keys::cur_level, 14);
        store_->setInt(keys::cur_level_new_mode, f.record);
    }
    launch("bad_content", 7);
    // Launching alone reports nothing, so the line found later comes from building the board.
    ASSERT_TRUE(errorLines().empty());
    ASSERT_TRUE(startMode(f.mode));
    engine_->runFrames(3);

    std::vector<std::string> errors = errorLines();
    // Stops the test here when the count is wrong, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    const std::string& line = errors[0];
    const std::string record =
        (f.mode == 0 ? "normal.json[" : "second.json[") + std::to_string(f.record) + "]";
    // The quotes belong to the search: looking for "car" with its quotes cannot match mapcar, and
    // "7" cannot match inside a longer number.
    EXPECT_NE(line.find(record), std::string::npos) << line;
    EXPECT_NE(line.find('"' + std::string(f.field) + '"'), std::string::npos) << line;
    EXPECT_NE(line.find('"' + std::string(f.value) + '"'), std::string::npos) << line;

    std::vector<bool> cars;
    // Skipping an element must not switch off a car that the record still describes correctly.
    for (GameObject* car : game_.controller->arr_pos_car) cars.push_back(car->activeSelf());
    EXPECT_EQ(cars, f.cars);
    EXPECT_EQ(placedNames(), f.placed);
    EXPECT_EQ(analytics_.events().size(), 1u) << "the level still starts";
    EXPECT_TRUE(game_.ui->is_load_complete) << "the player can still draw";
}

// The cell 26_0 is just off the grid, whose rows run from 0 to 25. Where enemy_0 or key_0 is
// expected, a good element of the same record must survive the bad one.
INSTANTIATE_TEST_SUITE_P(
    BadRecords, ContentErrorTest,
    ::testing::Values(
        Fault{"CarIndexNotANumber", 0, 0, "car", "x", {true, false, false}, {}},
        Fault{
            "ObstacleCellOffTheGrid", 0, 1, "mapenemy", "26_0", {true, false, false}, {"enemy_0"}},
        Fault{"FewerStartCellsThanCars", 0, 2, "mapcar", "1 entries", {true, false, false}, {}},
        Fault{
            "ObstacleCodeWithoutTemplate", 0, 3, "enemy", "42", {true, false, false}, {"enemy_0"}},
        Fault{"KeyCodeWithoutTemplate", 0, 4, "itemearn", "7", {true, false, false}, {"key_0"}},
        Fault{"VehicleEndNotACell", 0, 5, "enemymove", "12_x", {true, false, false}, {"enemy_0"}},
        Fault{"ZoomOnAnObjectThatIsNotPlaced",
              0,
              6,
              "tutorial",
              "2_5_3.5",
              {true, false, false},
              {"enemy_0"}},
        Fault{"NeededItemTypeUnknown",
              1,
              0,
              "item_need",
              "5",
              {true, true, false},
              {"item_milk_0", "item_bim_1"}}),
    [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

// Each list of tests/fixtures/levels/long_lists runs one entry past its cap.
using LongListTest = TestGame;

// Tells which lists were complained about and how often, without depending on the order of the
// lines. A line that names no field is left out of the count.
std::map<std::string, int> countsByField(const std::vector<std::string>& lines) {
    std::map<std::string, int> counts;
    for (const std::string& line : lines) {
        size_t at = line.find("field \"");
        if (at == std::string::npos) continue;
        // Steps over the seven characters of field and its opening quote, so that the name runs
        // from here to the next quote: field "mapdoor" is counted under mapdoor.
        at += 7;
        counts[line.substr(at, line.find('"', at) - at)] += 1;
    }
    return counts;
}

// An overfull list gives one line however many entries are dropped. mapdoor reaches 1 + 8 because
// the outer list is too long and each of the 8 kept switches also has a door list that is too
// long.
TEST_F(LongListTest, KeepsTheFirstEntriesOfEachListAndReportsTheExcessOnce) {
    launch("long_lists", 1);
    ASSERT_TRUE(startMode(0));
    const std::vector<std::string> errors = errorLines();
    for (const std::string& line : errors) {
        EXPECT_NE(line.find("the rest are skipped"), std::string::npos) << line;
        // A bound on the line's length shows that the long list itself was not copied into the
        // log.
        EXPECT_LT(line.size(), 300u) << "a whole list quoted: " << line;
    }
    // Every kept switch has one door too many.
    EXPECT_EQ(countsByField(errors),
              (std::map<std::string, int>{{"car", 1},
                                          {"rot_car", 1},
                                          {"mapcar", 1},
                                          {"mapfinish", 1},
                                          {"enemy", 1},
                                          {"mapenemy", 1},
                                          {"enemymove", 2},  // the list, and the thief's walk
                                          {"itemearn", 1},
                                          {"mapitem", 1},
                                          {"mapswitch", 1},
                                          {"mapdoor", 1 + 8}}))
        << ::testing::PrintToString(errors);
    std::map<std::string, int> placed;
    // Cuts the number after the last underscore, so enemy_0 and enemy_63 are both counted as
    // enemy.
    for (const std::string& name : placedNames()) placed[name.substr(0, name.rfind('_'))] += 1;
    // The thief and 63 boxes; 12 doors for each switch.
    EXPECT_EQ(placed, (std::map<std::string, int>{
                          {"enemy", 64}, {"key", 32}, {"switch", 8}, {"door", 8 * 12}}));
    EXPECT_EQ(game_.controller->Number_car_check_win, 4);
}

TEST_F(LongListTest, ABabyNeedsAtMostThreeItems) {
    store_->setInt(keys::cur_level, 14);
    launch("long_lists", 1);
    ASSERT_TRUE(startMode(1));
    EXPECT_EQ(countsByField(errorLines()),
              (std::map<std::string, int>{{"item_need", 1}, {"mapitem_need", 1}}));
    // Guards the [0] below, which would be undefined on an empty array.
    ASSERT_FALSE(game_.controller->array_item_need.empty());
    EXPECT_EQ(game_.controller->array_item_need[0], (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(placedNames().size(), 3u);
}

TEST(ContentErrorLineTest, QuotesAtMostAReadablePartOfTheValueAndMarksTheCut) {
    // The limit is 160 bytes: exactly 160 are quoted whole, and 8000 are cut to 160 with dots
    // before the closing quote. In the last case the two-byte character would fill bytes 160 and
    // 161, so only the 159 letters before it remain. Its "b" is a separate literal because it
    // would otherwise be read as part of the hex escape.
    struct Case {
        std::string value;
        std::string quoted;
    } cases[] = {
        {"12_x", "\"12_x\""},
        {std::string(160, '7'), '"' + std::string(160, '7') + '"'},
        {std::string(8000, '7'), '"' + std::string(160, '7') + "...\""},
        // A two-byte character across the cut is left out whole, not split.
        {std::string(159, 'a') + "\xC3\xA9" + "b", '"' + std::string(159, 'a') + "...\""},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that exactly one line is expected every time.
        platform::log::Capture log;
        reportContentError("normal.json[3]", "itemearn", c.value, "not a key code");
        ASSERT_EQ(log.texts().size(), 1u);
        const std::string line = log.texts()[0];
        EXPECT_EQ(line, "level content error: record normal.json[3], field \"itemearn\", value " +
                            c.quoted + ": not a key code");
    }
}

using UnusableZoomTest = TestGame;

TEST_F(UnusableZoomTest, LeavesTheCameraAndTheFreeCarWindowAlone) {
    store_->setInt(keys::cur_level, 6);
    launch("bad_content", 7);
    ASSERT_TRUE(startMode(0));
    GameController& gc = *game_.controller;
    // ori_cam_y is compared with the z coordinate; the height is the fixed 16.
    EXPECT_TRUE(near(gc.MainCam->transform().localPosition(), {gc.ori_cam_x, 16, gc.ori_cam_y}));
    EXPECT_FLOAT_EQ(gc.MainCam->getComponent<platform::Camera>()->orthographic_size,
                    gc.ori_cam_size);
    EXPECT_TRUE(near(game_.ui->popup_FreeCar->transform().localScale(), {1, 1, 1}));
}

}  // namespace
}  // namespace game::testkit

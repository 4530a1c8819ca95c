/*
 * Puts a level made of a single record on the board and moves car 0 against its obstacles. build()
 * has to come first: it turns the record into level text, assembles the game and starts the board
 * that the other helpers read from. After that, driveCar() sends the car along a route, while
 * bumpCar() sets it straight onto an obstacle.
 */
#include "obstacle_board.h"

#include <cmath>

#include "level/control_level.h"
#include "level/game_controller.h"

namespace game::testkit {

namespace {

// The record's strings are pasted in unescaped, so they must hold no quotes or backslashes.
std::string levelText(const ObstacleRecord& r, bool second) {
    std::string record = R"({"id": 0, "tutorial": "0", "map": 0, "car": "0", "rot_car": "0",)"
                         R"( "mapcar": "22_10", "mapfinish": "3_10", "enemy": ")" +
                         r.enemy + R"(", "mapenemy": ")" + r.mapenemy + R"(", "enemymove": ")" +
                         r.enemymove +
                         R"(", "itemearn": "", "mapitem": "", "mapswitch": "", "mapdoor": "",)"
                         R"( "hint": "")";
    if (second) record += R"(, "item_need": "", "mapitem_need": "")";
    return R"({"dataMap": [)" + record + "}]}";
}

}  // namespace

std::vector<ResetEvent> resetEvents() {
    return {
        {"DriveStart", [](GameController& gc) { gc.CheckingStartGame(); }},
        {"ResetPositionCar", [](GameController& gc) { gc.ResetPositionCar("0"); }},
        {"ResetPositionWhenClickCarFail",
         [](GameController& gc) { gc.ResetPositionWhenClickCarFail(); }},
        {"ResetPositionCarNotMe", [](GameController& gc) { gc.ResetPositionCarNotMe("car_1"); }},
    };
}

void ObstacleBoard::build(const ObstacleRecord& record) {
    std::string error;
    auto levels = levelTexts(levelText(record, false), levelText(record, true), &error);
    ASSERT_TRUE(levels) << error;
    // Each text holds one record, so the level count has to be 1 to match.
    assemble(*levels, {.prepareScene = [](scene::GameScene& game) {
        if (game.level) game.level->real_maxlevel = 1;
    }});
    ASSERT_NE(game_.controller, nullptr);
    // The board plane, which the car's ground probe looks for, is laid 0.5 s after start.
    runSeconds(0.6);
    ASSERT_TRUE(startMode(0));
    ASSERT_TRUE(errorLines().empty()) << errorLines().front();
}

GameObject& ObstacleBoard::placed(int i) const {
    return game_.controller->Ob_enemy->transform().child(i)->gameObject();
}

void ObstacleBoard::runSeconds(double seconds) {
    // Rounds to the nearest frame, so a quotient like 35.999 still runs 36.
    engine_->runFrames(
        static_cast<int>(std::lround(seconds / platform::Engine::kHeadlessFrameTime)));
}

void ObstacleBoard::driveCar(float share) {
    BoardPoint from = cell("22_10"), to = cell("3_10");
    // Route points are offsets from the start cell: a share of 0.9 gives points at 0.3, 0.6 and
    // 0.9 of the way.
    Vec2 step = Vec2{to.x - from.x, to.z - from.z} * (share / 3);
    setRoute(0, {step, step * 2, step * 3});
    startDriving();
}

void ObstacleBoard::bumpCar(const GameObject& into) {
    GameObject& car = *game_.controller->arr_pos_car.at(0);
    Vec3 at = into.transform().position();
    // Only the ground position comes from the object; its height is ignored.
    car.transform().setPosition({at.x, 0.1f, at.z});
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
}

}  // namespace game::testkit

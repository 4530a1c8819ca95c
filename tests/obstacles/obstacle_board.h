#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "drive/drive_game.h"

namespace game {
class GameController;
}

namespace game::testkit {

// The obstacles of one level record: type codes, start cells and end cells, in the record's
// own text form ("1,7", "12_2/14_3", "12_9/14_8").
struct ObstacleRecord {
    std::string enemy;
    std::string mapenemy;
    std::string enemymove;
};

// A game event that puts the board's obstacles back: the drive start (which drives the
// routes already stored) or one of the in-place resets of the cars.
struct ResetEvent {
    const char* name;
    std::function<void(GameController&)> run;
    friend void PrintTo(const ResetEvent& e, std::ostream* os) { *os << e.name; }
};
std::vector<ResetEvent> resetEvents();

// The game with the real physics world on a one-record level: car 0 starts on cell 22_10
// and drives towards its finish on 3_10, beside the given obstacles.
class ObstacleBoard : public DriveGame {
  protected:
    // Builds the scene and the level's board; the player has not drawn yet.
    void build(const ObstacleRecord& record);
    // Obstacle i as placed under the obstacle parent.
    GameObject& placed(int i) const;
    template <class Kind>
    Kind& placedAs(int i) const {
        Kind* kind = placed(i).getComponent<Kind>();
        EXPECT_NE(kind, nullptr) << "obstacle " << i;
        return *kind;
    }
    // Frames for this many seconds of game time.
    void runSeconds(double seconds);
    // Gives car 0 a route straight towards its finish, ending `share` of the way there, and
    // starts the drive. The default keeps the car near its start, clear of the obstacles.
    void driveCar(float share = 0.05f);
    // Stands car 0 on the object, as if it had driven into it, for one physics step.
    void bumpCar(const GameObject& into);
};

}  // namespace game::testkit

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drive/move_to_line.h"
#include "level/test_game.h"

namespace game::testkit {

// The game scene with the real physics world, on the driving fixture levels. Routes are
// set straight into the stored paths, as a finger would have left them.
class DriveGame : public TestGame {
  protected:
    // Builds the scene (the world made first, as the game does) and runs the first frame.
    void launchDriving();
    // A lobby button and the board built, then the level's cars as they stand.
    void startLevel(int mode);

    moveToLine& drive(int car) const;
    // The car's board point, where every route of it starts.
    Vec2 carAt(int car) const;
    // Stores a route from the car through `offsets` (relative to the car).
    void setRoute(int car, const std::vector<Vec2>& offsets);
    void startDriving();
    // A solid box with the given tag, on the board.
    GameObject& obstacle(const std::string& tag, Vec2 at, Vec3 size = {0.4f, 0.4f, 0.4f});
    int eventCount(const std::string& name) const;
    // Frames run until `done` holds; -1 when it never did within `max_frames`.
    int framesUntil(const std::function<bool()>& done, int max_frames);
};

// The animation the car's riding figure plays.
const std::string& figureAnimation(const moveToLine& drive);

}  // namespace game::testkit

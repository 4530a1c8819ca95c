#pragma once

#include <string>
#include <vector>

#include "core/board_point.h"
#include "core/engine_types.h"
#include "obstacles/board_piece.h"
#include "platform/loop/routine.h"
#include "platform/scene/weak_ref.h"

namespace platform {
class Collider;
class LineRenderer;
class Rigidbody;
class SkeletonAnimation;
struct Collision;
}  // namespace platform

namespace game {

// The thief: once the cars drive it walks its route of cells, one leg at a time. Reaching
// a finish, it walks off the board with the baby and the attempt is lost; a car that
// touches it first stops it for good.
class Thief_enemy : public board_piece {
  public:
    float timeMove = 10;            // seconds per leg of the route
    bool is_have_collider = false;  // stopped, by a car or made to cry
    BoardPoint save_pos_start;
    std::string save_pos_end;  // the route: single-cell codes joined by ","
    platform::Rigidbody* rigidbody = nullptr;
    platform::LineRenderer* lineRenderer = nullptr;  // the route marking
    bool isStartMe = false;                          // the walk has begun
    int count_start = 0;                             // waypoint being walked to
    platform::SkeletonAnimation* thief_spine = nullptr;

    void awake() override;
    // The cars have begun to drive: the move starts, once per board.
    void onDriveStarted();
    void onCollisionEnter(const platform::Collision& collision) override;
    void onTriggerEnter(platform::Collider& other) override;

    void startEnemyMove(float x, float z, const std::string& route);
    void startOnBoard(const PieceStart& start) override;
    Routine AwaitComplete();
    void animationMove(const std::string& route);
    // Every car got home: the thief gives up.
    void setCry();

  private:
    // Stopped for good: no more walking, pushing or stealing.
    void stop();
    void carryOff(GameObject& finish);
    void play(const char* animation);

    // The finish being carried off and where it belongs.
    WeakRef<GameObject> carried_;
    WeakRef<Transform> carried_parent_;
};

}  // namespace game

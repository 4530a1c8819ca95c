#pragma once

#include "core/board_point.h"
#include "core/engine_types.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace platform {
struct Collision;
}  // namespace platform

namespace game {

// A key pickup bobbing on the board. The first car to touch it adds one coin to the
// level's reward and marks the attempt as having earned a key; it comes back at every new
// attempt.
class Control_key : public Behaviour {
  public:
    bool ishavecollider = false;  // collected in this attempt
    Template par_earn;            // collection effect, copied under the key
    BoardPoint save_pos_start;

    void startEnemyMove(float x, float z);
    void resetEnemy();
    void onCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace game

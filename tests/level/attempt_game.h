#pragma once

#include "core/board_point.h"
#include "drive/drive_game.h"
#include "platform/input/script_touch_source.h"

namespace game::testkit {

// The game on the attempt fixture levels, with the real physics world and a scripted
// finger. Normal record 0 has cars 0 and 2 (car 1 stays out), record 1 lists its cars as
// "1,0"; every car starts on row 20 with its finish straight ahead on row 6.
class AttemptGame : public DriveGame {
  protected:
    // Builds the scene, lays the board plane and leaves the lobby up; `services` adds what
    // else the game runs on (a time server, the limits of its requests).
    void launchAttempt(scene::GameServices services = {});
    // Sends every active car straight to its finish; true once the level is won.
    bool winByDriving();
    // The finger on a board point for one physics step; it stays down.
    void touch(BoardPoint at, platform::TouchPhase phase);

    platform::ScriptTouchSource* finger_ = nullptr;  // owned by the game
};

}  // namespace game::testkit

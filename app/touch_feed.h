#pragma once

#include "finger_script.h"
#include "platform/input/script_touch_source.h"

namespace game {
class GameController;
}

namespace app {

// Turns a scripted finger on the board into screen touches, through the main camera as it
// stands when the step is queued.
class TouchFeed {
  public:
    TouchFeed(platform::ScriptTouchSource& source, platform::Engine& engine,
              game::GameController& gc)
        : source_(source), engine_(engine), gc_(gc) {}
    void push(const FingerStep& step);

  private:
    platform::ScriptTouchSource& source_;
    platform::Engine& engine_;
    game::GameController& gc_;
};

}  // namespace app

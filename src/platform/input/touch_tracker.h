#pragma once

#include <vector>

#include "platform/input/touch.h"

namespace platform {

// Turns finger events, which arrive at any time, into the touches of each physics step:
// every press is seen once as Began (where it went down) and every release once as Ended,
// even when both happen between two steps; a finger that did not move is Stationary.
class TouchTracker {
  public:
    void press(int finger_id, Vec2 position);
    void move(int finger_id, Vec2 position);
    void release(int finger_id, Vec2 position);

    // The touches for the next physics step, in the order the fingers went down.
    std::vector<Touch> step();
    bool down(int finger_id) const;

  private:
    struct Finger {
        int id;
        Vec2 position;  // where it is now
        Vec2 reported;  // where the last step saw it
        bool began_seen = false;
        bool released = false;
    };
    Finger* live(int finger_id);

    std::vector<Finger> fingers_;
};

}  // namespace platform

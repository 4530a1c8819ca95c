#pragma once

#include "platform/math/vec.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. Positions are in screen pixels, origin at the bottom left.
struct Touch {
    int finger_id = 0;
    Vec2 position;
    Vec2 delta;  // movement since the previous input update
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace platform

#pragma once

#include <functional>

#include "core/board_point.h"
#include "core/engine_types.h"

namespace game {

// How a patrolling obstacle moves on each leg: it waits `delay` seconds, then eases out
// over `duration` seconds.
struct PatrolPace {
    float delay = 0;
    float duration = 0;
};

// One round trip on the ground: out to `far`, `at_far`, back to `home`, `at_home`. Killing
// the object's tweens leaves it where it stands and runs neither callback, which is how a
// hit obstacle freezes mid-leg.
void patrolRoundTrip(GameObject& object, BoardPoint home, BoardPoint far, PatrolPace pace,
                     std::function<void()> at_far, std::function<void()> at_home);

}  // namespace game

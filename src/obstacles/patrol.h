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
// Round trips again and again, `turn` at each end, until `stopped` is set; it is read
// before every trip and must live as long as the object.
void patrolShuttle(GameObject& object, BoardPoint home, BoardPoint far, PatrolPace pace,
                   const bool& stopped, std::function<void()> turn);

}  // namespace game

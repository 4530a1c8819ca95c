/*
 * Both overloads advance the same engine, so the order of calls affects the results; an empty
 * range draws nothing.
 */
#include "platform/loop/random.h"

namespace platform {

int Random::range(int min, int max_exclusive) {
    if (max_exclusive <= min) return min;
    // Both bounds are inclusive here: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max_exclusive - 1);
    return d(engine_);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(engine_);
}

}  // namespace platform

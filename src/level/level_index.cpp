/*
 * Turns an ever-growing level counter into a record index, one rule for each mode.
 */
#include "level/level_index.h"

#include <algorithm>

namespace game {

int normalRecordIndex(int n, int real_maxlevel) {
    if (n < real_maxlevel) return n;
    int cycle = real_maxlevel - kReplayCycleStart;
    if (cycle <= 0) return std::max(0, real_maxlevel - 1);
    // With 20 records the cycle is 6, so counter 27 gives 14 + 7 % 6 = 15.
    return kReplayCycleStart + (n - real_maxlevel) % cycle;
}

int secondRecordIndex(int n, int real_maxlevel_newMode) {
    return std::min(n, real_maxlevel_newMode);
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

namespace game {

// Level counters are 0-based; labels and analytics events show them 1-based. Widened
// first, so a saved counter at the top of its range shows one more than itself.
inline std::int64_t shownLevel(std::int32_t counter) {
    return std::int64_t{counter} + 1;
}

inline std::string shownLevelText(std::int32_t counter) {
    return std::to_string(shownLevel(counter));
}

}  // namespace game

/*
 * Builds and reads the numbered names that tie a car to its finish and start marker.
 */
#include "core/car_tags.h"

#include "core/text.h"

namespace game {

std::string carTag(int k) {
    return "car_" + std::to_string(k);
}
std::string finishTag(int k) {
    return "finish_" + std::to_string(k);
}
std::string restartMarkerName(int k) {
    return "restart_car_" + std::to_string(k);
}

// The prefix and range go unchecked: "finish_2" gives 2 and "car_9" gives 9, though isCarTag
// refuses both.
std::optional<int> indexFromTag(std::string_view tag) {
    auto pieces = split(tag, '_');
    if (pieces.size() < 2) return std::nullopt;
    return parseInt(pieces[1]);
}

bool isCarTag(std::string_view tag) {
    for (int k = 0; k < kCarSlots; ++k)
        if (tag == carTag(k)) return true;
    return false;
}

}  // namespace game

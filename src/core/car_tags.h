#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Car k is tagged "car_k", its finish "finish_k"; its start marker is named "restart_car_k".
inline constexpr int kCarSlots = 4;

std::string carTag(int k);
std::string finishTag(int k);
std::string restartMarkerName(int k);
// The index after the first "_" of a tag such as "car_2"; no value if there is none.
std::optional<int> indexFromTag(std::string_view tag);
// The tag of one of the player's cars, "car_0" to "car_3".
bool isCarTag(std::string_view tag);

}  // namespace game

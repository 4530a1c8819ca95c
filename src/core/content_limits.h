#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/car_tags.h"
#include "core/content_error.h"
#include "core/map_cell.h"

namespace game {

// How long each list of a level record may be. A list past its cap is a content error,
// reported once; its first entries are kept. Without caps a small file could ask for tens
// of thousands of objects on one cell and stall the build for minutes.
namespace content_limits {
// One entry per car, or per car's baby.
inline constexpr std::size_t kPerCar = kCarSlots;
// Twice the busiest shipped level. Objects piled on one cell cost the physics time in the
// square of their number, so this also bounds how slow a careless record can play.
inline constexpr std::size_t kObstacles = 64;
inline constexpr std::size_t kKeys = 32;
inline constexpr std::size_t kSwitches = 8;
// A gate spans at most one row of the board.
inline constexpr std::size_t kDoorsPerSwitch = kGridColumns;
// The need bubble has room for three items.
inline constexpr std::size_t kNeedsPerBaby = 3;
// Every cell of the board once: the cells of one map cell code, the waypoints of a thief.
inline constexpr std::size_t kPerBoard = kGridRows * kGridColumns;
}  // namespace content_limits

// Keeps the first `limit` entries of `list`; past that, one content error naming the
// record and field and the count.
template <class T>
void capEntries(std::vector<T>& list, std::size_t limit, std::string_view record,
                std::string_view field) {
    if (list.size() <= limit) return;
    reportContentError(record, field, std::to_string(list.size()) + " entries",
                       "more than " + std::to_string(limit) + "; the rest are skipped");
    list.resize(limit);
}

}  // namespace game

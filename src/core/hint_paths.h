#pragma once

#include <string>
#include <vector>

#include "core/board_point.h"

namespace game {

// A record's solution paths: entry k is car k's path ("x_z" points joined by ","), the
// entries joined by "/". An empty entry is an empty path that still holds its place.
// A point that is not two "."-decimal numbers or lies far off the board is a content error,
// reported and skipped; so are entries past the fourth car and points past a route's cap.
std::vector<std::vector<BoardPoint>> parseHintPaths(const std::string& hint,
                                                    const std::string& record);

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "core/board_point.h"

namespace game {

// A record's solution paths: entry k is car k's path ("x_z" points joined by ","), the
// entries joined by "/". An empty entry is an empty path that still holds its place.
// A point that is not two "."-decimal numbers is a content error, reported and skipped.
std::vector<std::vector<BoardPoint>> parseHintPaths(const std::string& hint,
                                                    const std::string& record);

}  // namespace game

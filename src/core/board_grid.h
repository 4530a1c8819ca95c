#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/board_point.h"
#include "core/map_cell.h"

namespace game {

// Where a grid cell lies under the grid parent, on the ground plane.
BoardPoint gridCellPoint(GridCell cell);

// The average position of the cells a map cell code names; no value for a code off the grid.
std::optional<BoardPoint> decodeMapCellCode(std::string_view code);

// The level record the board is being built from ("normal.json[3]"), so that any piece
// placed from it can name it in a content-error line.
const std::string& boardRecord();
void setBoardRecord(std::string record);

}  // namespace game

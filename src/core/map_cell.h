#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace game {

// The invisible board grid: 26 rows by 12 columns of cells.
inline constexpr int kGridRows = 26;
inline constexpr int kGridColumns = 12;

struct GridCell {
    int row = 0;
    int column = 0;
};

// A map cell code names cells as "row_column" joined by ","; further "_" pieces of a cell
// are ignored. Returns no value when a piece is not two numbers or lies off the grid, or
// when the code names more cells than the grid holds.
std::optional<std::vector<GridCell>> parseMapCellCode(std::string_view code);

}  // namespace game

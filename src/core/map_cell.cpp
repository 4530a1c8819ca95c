#include "core/map_cell.h"

#include <algorithm>

#include "core/text.h"

namespace game {

std::optional<std::vector<GridCell>> parseMapCellCode(std::string_view code) {
    std::vector<GridCell> cells;
    // More cells than the board has is no place on it, and would only cost time to average.
    const auto pieces = static_cast<size_t>(std::count(code.begin(), code.end(), ',')) + 1;
    if (pieces > static_cast<size_t>(kGridRows * kGridColumns)) return std::nullopt;
    for (const std::string& piece : split(code, ',')) {
        std::vector<std::string> parts = split(piece, '_');
        if (parts.size() < 2) return std::nullopt;
        auto row = parseInt(parts[0]);
        auto column = parseInt(parts[1]);
        if (!row || !column || *row < 0 || *row >= kGridRows || *column < 0 ||
            *column >= kGridColumns)
            return std::nullopt;
        cells.push_back({*row, *column});
    }
    return cells;
}

}  // namespace game

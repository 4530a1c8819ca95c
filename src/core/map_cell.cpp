#include "core/map_cell.h"

#include "core/text.h"

namespace game {

std::optional<std::vector<GridCell>> parseMapCellCode(std::string_view code) {
    std::vector<GridCell> cells;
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

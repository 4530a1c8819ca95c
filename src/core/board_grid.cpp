/*
 * Turns grid cells into ground points through two tables, columns giving x and rows giving z,
 * filled once on first use. The current record's name is one process-wide string, so it has to be
 * set before pieces are placed from that record.
 */
#include "core/board_grid.h"

#include <array>

namespace game {
namespace {

struct GridPoints {
    std::array<float, kGridColumns> x{};
    std::array<float, kGridRows> z{};
    GridPoints() {
        // Repeated single-precision addition, so every cell sits exactly where level
        // designers measured it.
        float at = -1.98f;
        for (float& v : x) v = at, at += 0.36f;
        at = 4.5f;
        for (float& v : z) v = at, at += -0.36f;
    }
};

const GridPoints& points() {
    static const GridPoints grid;
    return grid;
}

std::string& record() {
    static std::string name;
    return name;
}

}  // namespace

// The cell is not range-checked here; a row or column off the grid would read outside the tables.
BoardPoint gridCellPoint(GridCell cell) {
    return {points().x[static_cast<size_t>(cell.column)],
            points().z[static_cast<size_t>(cell.row)]};
}

// Cells 0_0 and 0_1 lie at x -1.98 and -1.62, both at z 4.5, so their average is (-1.8, 4.5).
std::optional<BoardPoint> decodeMapCellCode(std::string_view code) {
    auto cells = parseMapCellCode(code);
    if (!cells) return std::nullopt;
    float sum_x = 0, sum_z = 0;
    for (const GridCell& c : *cells) {
        BoardPoint p = gridCellPoint(c);
        sum_x += p.x;
        sum_z += p.z;
    }
    float n = static_cast<float>(cells->size());
    return BoardPoint{sum_x / n, sum_z / n};
}

const std::string& boardRecord() {
    return record();
}

void setBoardRecord(std::string name) {
    record() = std::move(name);
}

}  // namespace game

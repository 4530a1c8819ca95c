// Map cell codes: whatever the text, a decoded cell lies on the grid and prints back to a
// code naming the same cells.
#include <string>

#include "core/map_cell.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto cells = game::parseMapCellCode(fuzz::text(data, size));
    if (!cells) return 0;
    if (cells->empty()) fuzz::fail("a map cell code decoded to no cell");
    std::string printed;
    for (const game::GridCell& c : *cells) {
        if (c.row < 0 || c.row >= game::kGridRows || c.column < 0 || c.column >= game::kGridColumns)
            fuzz::fail("a decoded cell lies off the grid");
        if (!printed.empty()) printed += ',';
        printed += std::to_string(c.row) + "_" + std::to_string(c.column);
    }
    auto again = game::parseMapCellCode(printed);
    if (!again || again->size() != cells->size()) fuzz::fail("a printed code does not read back");
    for (size_t i = 0; i < cells->size(); ++i)
        if ((*again)[i].row != (*cells)[i].row || (*again)[i].column != (*cells)[i].column)
            fuzz::fail("a printed code names other cells");
    return 0;
}

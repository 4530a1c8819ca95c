/*
 * One empty piece cancels the whole entry; otherwise the pieces come back unchanged and in order.
 */
#include "core/item_needs.h"

#include <algorithm>

namespace game {

std::vector<std::string> neededItems(const std::vector<std::string>& pieces) {
    if (std::any_of(pieces.begin(), pieces.end(), [](const std::string& p) { return p.empty(); }))
        return {};
    return pieces;
}

}  // namespace game

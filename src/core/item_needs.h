#pragma once

#include <string>
#include <vector>

namespace game {

// The item type codes a baby needs, from its need entry split at "_" ("0_2": milk and a
// cat). Level files mark a baby that waits for nothing with an entry holding an empty piece
// ("", "0_", "_2"), so such an entry needs nothing at all. Board generation and the
// hand-over at the finish both read entries through this, so they never disagree.
std::vector<std::string> neededItems(const std::vector<std::string>& pieces);

}  // namespace game

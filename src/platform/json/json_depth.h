#pragma once

#include <string_view>

namespace platform {

// No document the game reads comes near this; a hostile one nests 100,000 deep, and
// building that many arrays takes longer than a frame.
inline constexpr int kMaxJsonDepth = 512;

// Whether `text` opens more than `limit` arrays or objects inside one another. Brackets in
// strings do not count. A linear scan that stops at the first level too deep, so a document
// can be refused before it is parsed.
bool nestsDeeperThan(std::string_view text, int limit = kMaxJsonDepth);

}  // namespace platform

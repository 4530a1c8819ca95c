#pragma once

#include <string>

namespace app {

// Icons are square; a desktop asks for at most 1024 pixels a side.
inline constexpr int kMaxIconSide = 1024;

// Draws the game's icon, `side` pixels square on a transparent ground, into the PNG file
// `out`, printing one line that names it. Returns the exit status: 2 for a bad side or a
// file that cannot be written, 1 when the picture could not be made.
int writeIcon(const std::string& out, int side);

}  // namespace app

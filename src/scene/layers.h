#pragma once

namespace game::scene {

// Physics layers: touches are projected onto the drawing surface only.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kGroundLayer = 8;
inline constexpr int kCarLayer = 9;
inline constexpr int kObstacleLayer = 10;
inline constexpr int kPickupLayer = 11;
// Areas a route may not cross; a touch over one adds no point to the path.
inline constexpr int kNoDrawLayer = 12;
// The board plane: the ground a car's probe must find under it.
inline constexpr int kBoardLayer = 13;

// Sorting orders above the things on the board: its frame hides whatever lies beyond the
// mat; a baby's need bubble, which may stand out past the top edge, is drawn over the frame.
inline constexpr int kBoardFrameOrder = 100;
inline constexpr int kOverBoardFrameOrder = 101;

}  // namespace game::scene

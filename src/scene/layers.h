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

}  // namespace game::scene

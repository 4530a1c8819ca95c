#pragma once

namespace game {

// A point on the ground plane: the world's x and z; y is height.
struct BoardPoint {
    float x = 0;
    float z = 0;
    friend bool operator==(BoardPoint, BoardPoint) = default;
};

}  // namespace game

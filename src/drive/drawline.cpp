#include "drive/drawline.h"

namespace game {

void drawline::resetListFingerPos() {
    for (auto& path : multi_fingerPositions) path.clear();
}

void drawline::ClearFingerPos(int car) {
    if (car >= 0 && car < static_cast<int>(multi_fingerPositions.size()))
        multi_fingerPositions[static_cast<size_t>(car)].clear();
}

}  // namespace game

#pragma once

#include <vector>

#include "platform/math/vec.h"
#include "platform/render/renderer.h"

namespace platform {

// A polyline through world-space points, drawn flat on the board.
class LineRenderer : public Renderer {
  public:
    float width = 0.12f;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing keeps the old points and adds points at the origin; shrinking drops the tail.
    void setPositionCount(int count) {
        positions_.resize(count < 0 ? 0 : static_cast<size_t>(count));
    }
    void setPosition(int index, Vec3 p) {
        if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = p;
    }
    Vec3 position(int index) const {
        return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)]
                                                     : Vec3{};
    }
    void setPositions(std::vector<Vec3> points) { positions_ = std::move(points); }
    const std::vector<Vec3>& positions() const { return positions_; }

  private:
    std::vector<Vec3> positions_;
};

}  // namespace platform

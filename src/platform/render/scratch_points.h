#pragma once

#include <vector>

#include "platform/math/vec.h"

namespace platform {

// A point buffer borrowed for the length of one drawing call. Buffers come from a small
// per-thread stack and keep their room when handed back, so shapes built every frame stop
// allocating once the first frames have grown them; nested calls (a shape built from
// another) each get their own.
class ScratchPoints {
  public:
    ScratchPoints();
    ScratchPoints(const ScratchPoints&) = delete;
    ScratchPoints& operator=(const ScratchPoints&) = delete;
    ~ScratchPoints();

    std::vector<Vec2>& operator*() { return *points_; }
    std::vector<Vec2>* operator->() { return points_; }

  private:
    std::vector<Vec2>* points_;
};

}  // namespace platform

#pragma once

#include <vector>

#include "platform/input/touch.h"

namespace platform {

// The touches of the current frame, written by the engine's input source in frame step 1
// and read by behaviours (touch handling reads them on physics steps).
class Input {
  public:
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Touch `index` in finger order; a default touch when there is no such touch.
    Touch getTouch(int index) const {
        return index >= 0 && index < touchCount() ? touches_[static_cast<size_t>(index)] : Touch{};
    }
    void setTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }

  private:
    std::vector<Touch> touches_;
};

}  // namespace platform

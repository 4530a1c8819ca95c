#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/input/touch.h"
#include "platform/math/vec.h"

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
    // A claim lasts while its finger stays down: it ends when the finger is gone or begins
    // a new touch.
    void setTouches(std::vector<Touch> touches) {
        std::erase_if(claimed_, [&](int finger) {
            auto it = std::find_if(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.finger_id == finger; });
            return it == touches.end() || it->phase == TouchPhase::Began;
        });
        touches_ = std::move(touches);
    }

    // The screens took this finger's touch (it began on a button or a panel); the board
    // leaves it alone.
    void claim(int finger_id) {
        if (!isClaimed(finger_id)) claimed_.push_back(finger_id);
    }
    bool isClaimed(int finger_id) const {
        return std::find(claimed_.begin(), claimed_.end(), finger_id) != claimed_.end();
    }

    // The mouse wheel turned since the last physics step: notches (positive away from the
    // player) over a screen position (pixels, origin bottom left). The screens take it.
    struct Wheel {
        Vec2 position;
        float notches = 0;
    };
    void setWheel(Wheel wheel) { wheel_ = wheel; }
    Wheel takeWheel() { return std::exchange(wheel_, Wheel{}); }

  private:
    Wheel wheel_;
    std::vector<Touch> touches_;
    std::vector<int> claimed_;
};

}  // namespace platform

#pragma once

#include <algorithm>
#include <functional>

#include "platform/render/color.h"
#include "platform/scene/component.h"

namespace platform {

// A horizontal bar with a value from 0 to 1, drawn as a rounded track with its filled part.
// When interactable, a finger on it sets the value where it rests.
class Slider : public Component {
  public:
    bool interactable = false;
    Color track_color = Color::rgb(60, 60, 80, 0.6f);
    Color fill_color = Color::rgb(255, 196, 0);
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    void setValue(float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        if (v == value_) return;
        value_ = v;
        if (onValueChanged) onValueChanged(v);
    }

  private:
    float value_ = 0;
};

}  // namespace platform

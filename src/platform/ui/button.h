#pragma once

#include <functional>

#include "platform/render/color.h"
#include "platform/scene/component.h"

namespace platform {

// A touch target. A touch that begins on it is taken by the screens; while the finger stays
// on it the button looks pressed, and lifting the finger on it clicks.
class Button : public Component {
  public:
    std::function<void()> onClick;
    bool interactable = true;
    // The pressed look: the button's pictures darkened and shrunk a little about its pivot.
    Color pressed_tint = Color{0.8f, 0.8f, 0.8f, 1};
    float pressed_scale = 0.95f;

    bool pressed() const { return pressed_; }
    void click() const {
        if (onClick) onClick();
    }

  private:
    friend class UiSystem;
    bool pressed_ = false;
};

}  // namespace platform

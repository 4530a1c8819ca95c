#pragma once

#include "platform/math/vec.h"
#include "platform/render/painter.h"
#include "platform/scene/component.h"

namespace platform {

class GameObject;

// The box of a widget inside its parent's box, in canvas reference pixels (y up). The anchors
// are fractions of the parent box; equal anchors give a fixed-size box, spread anchors
// stretch with the parent (`size` is then added to the spread). The object's local position
// moves the pivot away from its anchor point and its local scale scales about the pivot, so
// transform tweens move and pulse widgets. An object without one fills its parent.
class RectTransform : public Component {
  public:
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size;

    // A fixed-size box anchored at one point of the parent.
    void anchorAt(Vec2 anchor, Vec2 box_size) {
        anchor_min = anchor_max = anchor;
        size = box_size;
    }
    // Stretched over the parent, inset by `margin` on every side.
    void stretch(float margin = 0) {
        anchor_min = {0, 0};
        anchor_max = {1, 1};
        size = {-2 * margin, -2 * margin};
    }
};

// A laid-out widget: its box in its own units and how those map onto the canvas.
struct UiNode {
    Rect local;   // y up, origin bottom left
    Vec2 origin;  // canvas = origin + scale * local
    Vec2 scale{1, 1};

    Rect canvasRect() const {
        return {origin.x + scale.x * local.x, origin.y + scale.y * local.y, scale.x * local.w,
                scale.y * local.h};
    }
    // The node of a child object; `extra_scale` multiplies its own scale (a pressed button).
    UiNode child(const GameObject& object, float extra_scale = 1) const;
};

}  // namespace platform

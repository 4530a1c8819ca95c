#pragma once

#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace platform {

// The root of a screen. Its widgets are laid out in reference pixels (x right, y up, origin
// at the bottom left, like the transforms they sit on) and the whole canvas is scaled
// uniformly into the screen, centred, with bars on the longer side.
class Canvas : public Component {
  public:
    static constexpr Vec2 kReferenceSize{540, 960};

    Vec2 reference_size = kReferenceSize;
    // Canvases are drawn in ascending order (ties in scene order); higher ones take touches
    // first.
    int sort_order = 0;
};

// Where a canvas lands on a screen of a given size.
struct CanvasScale {
    float scale = 1;
    Vec2 offset;  // the canvas's top-left corner in screen pixels (origin top left)
    Vec2 reference;

    static CanvasScale fit(Vec2 reference, Vec2 screen);

    // A canvas point (y up) in screen pixels with the origin at the top left, as painters use.
    Vec2 toPainter(Vec2 canvas) const;
    // A touch position (screen pixels, origin bottom left) on the canvas.
    Vec2 fromTouch(Vec2 touch, Vec2 screen) const;
};

}  // namespace platform

/*
 * Fits a reference-sized canvas into the screen at one uniform scale, centred, and maps points
 * between canvas, painter and touch coordinates.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

namespace platform {

CanvasScale CanvasScale::fit(Vec2 reference, Vec2 screen) {
    CanvasScale out;
    out.reference = reference;
    if (reference.x <= 0 || reference.y <= 0) return out;
    // The smaller ratio keeps everything visible: 1000x500 on 2000x2000 gives scale 2 and offset
    // (0, 500).
    out.scale = std::max(0.0f, std::min(screen.x / reference.x, screen.y / reference.y));
    out.offset = {(screen.x - reference.x * out.scale) / 2,
                  (screen.y - reference.y * out.scale) / 2};
    return out;
}

Vec2 CanvasScale::toPainter(Vec2 canvas) const {
    return {offset.x + canvas.x * scale, offset.y + (reference.y - canvas.y) * scale};
}

// Undoes toPainter after flipping touch y, which counts upwards.
Vec2 CanvasScale::fromTouch(Vec2 touch, Vec2 screen) const {
    if (scale <= 0) return {};
    float from_top = screen.y - touch.y;
    return {(touch.x - offset.x) / scale, reference.y - (from_top - offset.y) / scale};
}

}  // namespace platform

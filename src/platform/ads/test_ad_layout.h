#pragma once

#include "platform/math/vec.h"
#include "platform/render/painter.h"
#include "platform/ui/canvas.h"

namespace platform {

// Where the test advertisements sit. Places are in picture pixels of the game's 540 x 960
// picture with the origin at the top left; the picture is fitted into a target the way the
// screens' canvases are, so an advertisement lines up with the game under it.
struct TestAdLayout {
    static constexpr Vec2 kPicture = Canvas::kReferenceSize;
    static constexpr Rect kCloseButton{466, 18, 56, 56};
    static constexpr Rect kContinueButton{110, 800, 320, 76};

    CanvasScale fit;

    explicit TestAdLayout(Vec2 target_size) : fit(CanvasScale::fit(kPicture, target_size)) {}

    Rect toTarget(Rect r) const {
        return {fit.offset.x + r.x * fit.scale, fit.offset.y + r.y * fit.scale, r.w * fit.scale,
                r.h * fit.scale};
    }
    Vec2 toTarget(Vec2 p) const {
        return {fit.offset.x + p.x * fit.scale, fit.offset.y + p.y * fit.scale};
    }
    float scaled(float length) const { return length * fit.scale; }
    // A touch (screen pixels, origin bottom left) in picture pixels.
    Vec2 fromTouch(Vec2 touch, Vec2 screen) const {
        Vec2 canvas = fit.fromTouch(touch, screen);
        return {canvas.x, kPicture.y - canvas.y};
    }
};

}  // namespace platform

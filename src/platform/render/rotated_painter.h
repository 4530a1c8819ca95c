#pragma once

#include "platform/render/painter.h"

namespace platform {

// Draws through another painter turned about a pivot, counter-clockwise on screen for a
// positive angle, so a widget turned about its local z axis takes its pictures with it.
// Text cannot lean: each line keeps upright with its centre carried round the pivot. A clip
// becomes the upright box around the turned rectangle.
class RotatedPainter : public Painter {
  public:
    RotatedPainter(Painter& inner, Vec2 pivot, float degrees);

    Vec2 size() const override { return inner_.size(); }
    void fillTriangles(std::span<const Vec2> vertices, Color color) override;
    void drawText(std::string_view text, Vec2 anchor, float pixel_height, Color color,
                  TextAlign align) override;
    Vec2 measureText(std::string_view text, float pixel_height) override {
        return inner_.measureText(text, pixel_height);
    }
    void pushClip(Rect clip) override;
    void popClip() override { inner_.popClip(); }

  private:
    Vec2 turn(Vec2 p) const;

    Painter& inner_;
    Vec2 pivot_;
    float cos_, sin_;
};

}  // namespace platform

/*
 * Turns points about the pivot before passing the drawing on to the inner painter. The sine and
 * cosine are worked out once in the constructor, and turn() applies them to triangle corners, clip
 * corners and the middle of each text line.
 */
#include "platform/render/rotated_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {

RotatedPainter::RotatedPainter(Painter& inner, Vec2 pivot, float degrees)
    : inner_(inner), pivot_(pivot) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    cos_ = std::cos(radians);
    sin_ = std::sin(radians);
}

// Painter rows grow downwards, so a counter-clockwise turn lifts a point right of the pivot.
Vec2 RotatedPainter::turn(Vec2 p) const {
    const float dx = p.x - pivot_.x, dy = p.y - pivot_.y;
    // At 90 degrees a point 10 to the right of the pivot (dx = 10, dy = 0) lands 10 above it.
    return {pivot_.x + dx * cos_ + dy * sin_, pivot_.y - dx * sin_ + dy * cos_};
}

void RotatedPainter::fillTriangles(std::span<const Vec2> vertices, Color color) {
    std::vector<Vec2> turned;
    turned.reserve(vertices.size());
    for (Vec2 v : vertices) turned.push_back(turn(v));
    inner_.fillTriangles(turned, color);
}

void RotatedPainter::drawText(std::string_view text, Vec2 anchor, float pixel_height, Color color,
                              TextAlign align) {
    // The anchor is the top of the line; its middle is what travels round.
    const float width = inner_.measureText(text, pixel_height).x;
    const float to_middle = align == TextAlign::Left    ? width / 2
                            : align == TextAlign::Right ? -width / 2
                                                        : 0;
    const Vec2 middle = turn({anchor.x + to_middle, anchor.y + pixel_height / 2});
    inner_.drawText(text, {middle.x - to_middle, middle.y - pixel_height / 2}, pixel_height, color,
                    align);
}

void RotatedPainter::pushClip(Rect clip) {
    const Vec2 corners[] = {turn({clip.x, clip.y}), turn({clip.x + clip.w, clip.y}),
                            turn({clip.x, clip.y + clip.h}),
                            turn({clip.x + clip.w, clip.y + clip.h})};
    // The box grows to hold all four turned corners: a 10 by 10 clip turned by 45 degrees becomes
    // about 14.1 by 14.1, so it lets through more than the turned rectangle would.
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (Vec2 c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    inner_.pushClip({left, top, right - left, bottom - top});
}

}  // namespace platform

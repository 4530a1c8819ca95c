#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/math/vec.h"
#include "platform/render/color.h"

namespace platform {

// A rectangle in screen pixels, origin top left, y growing downwards.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

enum class TextAlign { Left, Center, Right };

// Two-dimensional drawing onto a render target, in pixels with the origin at the top left.
// Everything the game shows is built from coloured triangles and text; the shape helpers of
// painter_shapes.h turn circles, rounded boxes and thick lines into triangles.
class Painter {
  public:
    virtual ~Painter() = default;

    // The size of the target in pixels.
    virtual Vec2 size() const = 0;
    // Consecutive vertex triples, each a filled triangle of one colour.
    virtual void fillTriangles(std::span<const Vec2> vertices, Color color) = 0;
    // One line of text whose baseline box is `pixel_height` tall; `anchor` is the top of
    // the text at its left edge, centre or right edge.
    virtual void drawText(std::string_view text, Vec2 anchor, float pixel_height, Color color,
                          TextAlign align) = 0;
    virtual Vec2 measureText(std::string_view text, float pixel_height) = 0;
    // Drawing is limited to the intersection of every pushed rectangle.
    virtual void pushClip(Rect clip) = 0;
    virtual void popClip() = 0;

    // A picture kept between frames, covering the whole target: drawLayer shows the one kept
    // under `key` and says whether there was one. When there was not, whatever is drawn
    // between beginLayer and endLayer is kept under `key`, on `background`, and shown. A
    // painter that keeps no pictures draws it straight through.
    virtual bool drawLayer(std::uint64_t /*key*/) { return false; }
    virtual void beginLayer(std::uint64_t /*key*/, Color /*background*/) {}
    virtual void endLayer() {}
};

}  // namespace platform
